#pragma once

#include <vector>

#include "platform/Graphics.h"

// The window of that size with its top-left corner at a stored position, moved as little as it must to lie
// wholly on the work area of the screen that holds the corner, else on the first (the primary screen's); one
// larger than that area keeps its top-left corner and close box on it (see MoveInto). A stored corner may be
// any int. When no area is known, the window stays where it is stored, as far as its edges stay within int.
Rect PlaceOnScreen(Point corner, Size size, const std::vector<Rect>& workAreas);

// The work area that holds the point, else the first (the primary screen's); areas must not be empty.
const Rect& WorkAreaAt(Point point, const std::vector<Rect>& workAreas);
