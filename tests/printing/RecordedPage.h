#pragma once

// A report page recorded as operations, with text measured by the fixed rule so
// that positions do not depend on the fonts installed.

#include "printing/layouts/ReportFrame.h"
#include "printing/preview/PageCanvas.h"

#include <vector>

struct TRecordedPage {
  TPageMetafile File;
  TQuibMetaFileCanvas Canvas{File, TTextMeasure::Fixed};
  // The canvas prepared for a report at `dpi`, with no brush until a layout sets one.
  explicit TRecordedPage(int dpi) {
    Canvas.Brush.Style = TBrushStyle::Clear;
    PrepareReportCanvas(Canvas, dpi);
  }
  // The operations of one kind in drawing order.
  std::vector<const TPageOp *> Kind(TPageOpKind kind) const {
    std::vector<const TPageOp *> out;
    for (const TPageOp &op : File.Ops)
      if (op.Kind == kind)
        out.push_back(&op);
    return out;
  }
};
