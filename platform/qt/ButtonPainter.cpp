/*
 * Draws an owner-drawn button from a ButtonLook and cuts the images it shows. PaintButtonLook
 * paints in a fixed order, outline, face and edges, corner mark, image, text, focus rectangle, so
 * each later part lies over the earlier ones. CutImageStrip turns one image strip into the frames
 * that PaintButtonLook picks by look.image, clearing pixels of the mask colour to transparent.
 */
#include "platform/qt/ButtonPainter.h"

#include <QImage>

namespace {

const QColor kFace(212, 208, 200);
const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);

QRect ToQRect(const Rect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

// One ring of a 3-D edge: the top and left sides in one colour, the bottom and right in the other.
void DrawEdgeRing(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
    // An empty or negative rectangle draws nothing.
    if (rect.width() <= 0 || rect.height() <= 0) return;
    // Right and bottom are the last pixels inside, so a rectangle 10 wide at x 0 has right 9.
    const int left = rect.x(), top = rect.y(), right = rect.x() + rect.width() - 1,
              bottom = rect.y() + rect.height() - 1;
    painter.setPen(topLeft);
    // The top and left lines stop a pixel short, so the bottom-right colour takes the top-right
    // and bottom-left corners.
    painter.drawLine(left, top, right - 1, top);
    painter.drawLine(left, top, left, bottom - 1);
    painter.setPen(bottomRight);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(right, top, right, bottom);
}

void DrawPushFrame(QPainter& painter, const QRect& rect, bool pushed) {
    painter.fillRect(rect, kFace);
    // The inner ring sits one pixel inside the outer.
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    // Pushed puts the dark shades top-left so the face looks sunken; raised puts the highlight
    // there and the dark shadow bottom-right.
    if (pushed) {
        DrawEdgeRing(painter, rect, kShadow, kHighlight);
        DrawEdgeRing(painter, inner, kDarkShadow, kFace);
    } else {
        DrawEdgeRing(painter, rect, kHighlight, kDarkShadow);
        DrawEdgeRing(painter, inner, kFace, kShadow);
    }
}

void DrawCornerMark(QPainter& painter, Point origin, Colour colour) {
    painter.setPen(QColor(colour.red, colour.green, colour.blue));
    // A triangle of 7 rows: row i runs from origin.x to origin.x + 6 - i, so the top row is 7
    // pixels and the last 1.
    for (int i = 0; i < 7; ++i) painter.drawLine(origin.x, origin.y + i, origin.x + 6 - i, origin.y + i);
}

void DrawText(QPainter& painter, Point at, const QString& text, bool disabled) {
    // The box is measured with mnemonics shown, matching how the text is drawn.
    const QRect box(QPoint(at.x, at.y), painter.fontMetrics().size(Qt::TextShowMnemonic, text));
    // Disabled text is drawn twice, a highlight copy one pixel down and right, then the shadow
    // colour over it, for an etched look.
    if (disabled) {
        painter.setPen(kHighlight);
        painter.drawText(box.translated(1, 1), Qt::TextShowMnemonic, text);
        painter.setPen(kShadow);
    } else {
        painter.setPen(Qt::black);
    }
    painter.drawText(box, Qt::TextShowMnemonic, text);
}

void DrawFocusRect(QPainter& painter, const QRect& rect) {
    QPen dotted(Qt::black);
    // One pixel on, one off, gives a dotted line.
    dotted.setDashPattern({1, 1});
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    // A rectangle drawn with a one-pixel pen covers one pixel more than its size, so it is shrunk
    // by one to stay inside.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

}  // namespace

void PaintButtonLook(QPainter& painter, const ButtonLook& look, const std::vector<QPixmap>& frames,
                     const QString& text) {
    if (look.outline) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ToQRect(*look.outline).adjusted(0, 0, -1, -1));
    }
    DrawPushFrame(painter, ToQRect(look.frame), look.pushed);
    if (look.cornerMark) DrawCornerMark(painter, *look.cornerMark, look.cornerColour);
    // A negative index or one past the frames draws no image.
    if (look.image >= 0 && look.image < static_cast<int>(frames.size()))
        painter.drawPixmap(look.imagePos.x, look.imagePos.y, frames[static_cast<std::size_t>(look.image)]);
    if (look.textPos) DrawText(painter, *look.textPos, text, look.textDisabled);
    if (look.focusRect) DrawFocusRect(painter, ToQRect(*look.focusRect));
}

std::vector<QPixmap> CutImageStrip(const QImage& strip, Size frame, Colour mask) {
    // A null strip or a frame of zero or negative size gives no frames.
    if (strip.isNull() || frame.cx <= 0 || frame.cy <= 0) return {};
    // ARGB32 makes each pixel one QRgb that can take alpha.
    QImage image = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb maskRgb = qRgb(mask.red, mask.green, mask.blue);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (maskRgb & 0xFFFFFF)) line[x] = 0;
    }
    std::vector<QPixmap> frames;
    // Frames are cut left to right at steps of frame.cx, and a remainder narrower than a frame is
    // dropped, so a strip 50 wide with frames 16 wide gives 3.
    for (int x = 0; x + frame.cx <= image.width(); x += frame.cx)
        frames.push_back(QPixmap::fromImage(image.copy(x, 0, frame.cx, frame.cy)));
    return frames;
}
