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

// The base units that Windows gives the template fonts at 96 dpi, scaled to the display's dpi.
// The fonts here are metric-compatible stand-ins whose rounded height differs by a pixel, so the units come
// from this table rather than from measuring; an unknown font has none (cx 0).
BaseUnits KnownBaseUnits(const std::string& face, int pointSize, int dpiX, int dpiY);

// The pixel rectangle of a control at (x, y) of size cx x cy in dialog units.
Rect MapDialogRect(int x, int y, int cx, int cy, BaseUnits units);

// The pixel height of a font of pointSize at dpiY.
int FontPixelHeight(int pointSize, int dpiY);
