#pragma once

#include <string>

#include "platform/Graphics.h"

// Dialog units: a horizontal unit is a quarter of the dialog font's average character width, a vertical unit
// an eighth of its height; these two are the font's base units.
struct BaseUnits {
    int cx = 0;
    int cy = 0;
};

// a * b / c rounded half away from zero; the rounding of every conversion to pixels.
int MulDiv(int a, int b, int c);

// The base units of a template font that has no stand-in with its metrics here ("MS Sans Serif" 8 pt): the
// ones Windows gives it at 96 dpi, scaled to the display's dpi; a font that can be measured has none (cx 0).
BaseUnits KnownBaseUnits(const std::string& face, int pointSize, int dpiX, int dpiY);

// Windows' base units from a font's metrics at its pixel size: x from the width of "A".."Z" "a".."z"
// (lettersWidth) as the average character width, y from the text height, which Windows takes as the
// face's Windows ascent plus descent (in font units of unitsPerEm) scaled to the pixel size and rounded up;
// y is 0 without a unitsPerEm.
BaseUnits BaseUnitsFromMetrics(int lettersWidth, int winAscent, int winDescent, int unitsPerEm,
                               int pixelSize);

// The pixel rectangle of a control at (x, y) of size cx x cy in dialog units.
Rect MapDialogRect(int x, int y, int cx, int cy, BaseUnits units);

// The pixel height of a font of pointSize at dpiY.
int FontPixelHeight(int pointSize, int dpiY);
