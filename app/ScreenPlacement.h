#pragma once

#include <vector>

#include "platform/Graphics.h"

// A window that lies on none of the work areas moves wholly onto the first (the primary screen's), as far
// as it fits; one that touches any of them, or when no area is known, stays where it is.
Rect KeepOnScreen(const Rect& window, const std::vector<Rect>& workAreas);
