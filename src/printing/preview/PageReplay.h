#pragma once

// Replaying a recorded page onto any painter: the preview's paint boxes, a QImage,
// the printer or a PDF file.

#include "platform/Printers.h"
#include "printing/preview/PageCanvas.h"

#include <QFont>
#include <QRectF>

class QPainter;

// The Qt font of a page font at a character height in the painter's units.
QFont PageQFont(const TPageFont &font, int pixelHeight);

// The page's frame, its reference device's whole page, in tenths of a millimetre.
QSizeF PageFrameSize(const TPageMetafile &page);

// The sheet the report layouts draw on, upright, in tenths of a millimetre: an A4
// page, 2100 units wide as they centre on. Replaying fits it whole onto any frame.
inline constexpr double kReportSheetWidth = 2100, kReportSheetHeight = 2970;

// Draws the page stretched from its frame into target (device pixels of the
// painter, which is left as it was found), the layouts' sheet fitted onto the frame.
void PlayPage(QPainter &painter, const TPageMetafile &page, const QRectF &target);

// The box on the page's frame, in tenths of a millimetre from its top-left corner
// with y growing down, that an operation inks when PlayPage draws it: a text by
// its letters (on a colour, by its whole cell), a line by its ends widened by its
// pen, a shape or picture by its corners; an empty text inks nothing (an empty
// box). Whatever lies outside the frame is off the paper.
QRectF PageOpExtent(const TPageMetafile &page, const TPageOp &op);

// The rectangle, in device pixels at the given resolutions, that a page is
// stretched into: width x height inches (landscape swaps them) at the origin,
// each length rounded to whole pixels by the resolution of its own axis.
QRect PageTargetRect(double widthInches, double heightInches, bool landscape, int horzRes,
                     int vertRes);
// The one page geometry of printer, PDF and preview alike: 7.75 by 10.25 inches
// from the origin of the printable area for an upright sheet (landscape: 10.25
// by 7.75, the most a lying sheet's page takes), so that the preview shows the
// page exactly as it comes out.
QRect PrintedPageRect(bool landscape, int horzRes, int vertRes);

// Where a page is drawn on a sheet, in device pixels from the corner of the
// sheet's printable area. An upright sheet takes it in PrintedPageRect (a lying
// page fitted in whole and centred there); on a lying sheet the page keeps its
// shape, no larger than 10.25 by 7.75 inches, centred on the sheet and within
// its printable area.
QRectF PlacedPageRect(const TPageMetafile &page, bool landscape, const TDeviceMetrics &sheet);
