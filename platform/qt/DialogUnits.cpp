/*
 * Turns dialog-template units into pixels. Base units come either from a fixed table of fonts
 * scaled from 96 dpi, or from a measured font's metrics, and MapDialogRect applies them through
 * MulDiv's rounding.
 */
#include "platform/qt/DialogUnits.h"

#include <array>
#include <cstdint>

namespace {

struct KnownFont {
    const char* face;
    int pointSize;
    BaseUnits at96Dpi;
};

constexpr std::array<KnownFont, 1> kKnownFonts = {{
    {"MS Sans Serif", 8, {6, 13}},
}};

}  // namespace

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    // Working in 64 bits keeps a*b from overflowing. Half the divisor's magnitude is added to the
    // product's magnitude before dividing: MulDiv(-3, 1, 2) gives 3+1=4, 4/2=2, negated to -2. A c
    // of 0 gives -1.
    std::int64_t product = std::int64_t{a} * b;
    std::int64_t half = (c < 0 ? -std::int64_t{c} : std::int64_t{c}) / 2;
    bool negative = (product < 0) != (c < 0);
    std::int64_t magnitude = (product < 0 ? -product : product) + half;
    std::int64_t quotient = magnitude / (c < 0 ? -std::int64_t{c} : std::int64_t{c});
    return static_cast<int>(negative ? -quotient : quotient);
}

BaseUnits KnownBaseUnits(const std::string& face, int pointSize, int dpiX, int dpiY) {
    for (const auto& font : kKnownFonts)
        if (face == font.face && pointSize == font.pointSize)
            return {MulDiv(font.at96Dpi.cx, dpiX, 96), MulDiv(font.at96Dpi.cy, dpiY, 96)};
    return {};
}

BaseUnits BaseUnitsFromMetrics(int lettersWidth, int winAscent, int winDescent, int unitsPerEm,
                               int pixelSize) {
    // This is half the 52 letters' mean width, rounded: a lettersWidth of 312 gives 312/26=12,
    // then (12+1)/2=6.
    const int averageWidth = (lettersWidth / 26 + 1) / 2;
    if (unitsPerEm <= 0) return {averageWidth, 0};
    const std::int64_t scaled = (std::int64_t{winAscent} + winDescent) * pixelSize;
    // Ceiling division: ascent plus descent of 2300 at 16 px with 2048 units per em gives
    // 36800/2048=17.97, so 18.
    return {averageWidth, static_cast<int>((scaled + unitsPerEm - 1) / unitsPerEm)};
}

Rect MapDialogRect(int x, int y, int cx, int cy, BaseUnits units) {
    int left = MulDiv(x, units.cx, 4);
    int top = MulDiv(y, units.cy, 8);
    // Right and bottom add the mapped size to the mapped origin, so a control's pixel size depends
    // only on cx and cy.
    return {left, top, left + MulDiv(cx, units.cx, 4), top + MulDiv(cy, units.cy, 8)};
}

int FontPixelHeight(int pointSize, int dpiY) { return MulDiv(pointSize, dpiY, 72); }
