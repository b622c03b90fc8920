#pragma once

// Replaying a recorded page onto any painter: the preview's paint boxes, a QImage,
// the printer or a PDF file.

#include "printing/preview/PageCanvas.h"

#include <QFont>
#include <QRectF>

class QPainter;

// The Qt font of a page font at a character height in the painter's units.
QFont PageQFont(const TPageFont &font, int pixelHeight);

// The page's frame, its reference device's whole page, in tenths of a millimetre.
QSizeF PageFrameSize(const TPageMetafile &page);

// Draws the page stretched from its frame into target (device pixels of the
// painter, which is left as it was found).
void PlayPage(QPainter &painter, const TPageMetafile &page, const QRectF &target);

// The rectangle, in device pixels at the given resolutions, that a page is
// stretched into: width x height inches (landscape swaps them) at the origin,
// each length rounded to whole pixels by the resolution of its own axis.
QRect PageTargetRect(double widthInches, double heightInches, bool landscape, int horzRes,
                     int vertRes);
// The one page geometry of printer, PDF and preview alike: 7.75 by 10.25 inches
// (landscape: 10.25 by 7.75) from the origin of the printable area, so that the
// preview shows the page exactly as it comes out.
QRect PrintedPageRect(bool landscape, int horzRes, int vertRes);
