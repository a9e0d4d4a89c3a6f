#pragma once

#include <vector>

#include "platform/Graphics.h"

// A window that lies on none of the work areas moves wholly onto the first (the primary screen's), as far
// as it fits; one that touches any of them stays where it is, unless it is larger than the first area it
// touches: then it moves onto that area (see MoveInto). When no area is known, it stays.
Rect KeepOnScreen(const Rect& window, const std::vector<Rect>& workAreas);

// The window of that size with its top-left corner at a stored position, kept on the work areas. A stored
// corner may be any int: one beyond every area is first brought to just beyond them, still on no screen, so
// that the window's edges stay within int.
Rect PlaceOnScreen(Point corner, Size size, const std::vector<Rect>& workAreas);

// The work area that holds the point, else the first (the primary screen's); areas must not be empty.
const Rect& WorkAreaAt(Point point, const std::vector<Rect>& workAreas);
