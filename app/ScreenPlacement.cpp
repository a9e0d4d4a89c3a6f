#include "app/ScreenPlacement.h"

#include <algorithm>
#include <climits>

namespace {

bool Intersects(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The corners a window of that size may have: just beyond the areas at most, or, with none known, any whose
// far edges fit in int.
Rect CornerRange(Size size, const std::vector<Rect>& workAreas) {
    if (workAreas.empty()) return {INT_MIN, INT_MIN, INT_MAX - size.cx, INT_MAX - size.cy};
    Rect bounds = workAreas.front();
    for (const Rect& area : workAreas)
        bounds = {std::min(bounds.left, area.left), std::min(bounds.top, area.top),
                  std::max(bounds.right, area.right), std::max(bounds.bottom, area.bottom)};
    return {bounds.left - size.cx, bounds.top - size.cy, bounds.right, bounds.bottom};
}

}  // namespace

Rect KeepOnScreen(const Rect& window, const std::vector<Rect>& workAreas) {
    if (workAreas.empty()) return window;
    for (const Rect& area : workAreas)
        if (Intersects(window, area))
            return FitsWithin({window.Width(), window.Height()}, area) ? window : MoveInto(window, area);
    return MoveInto(window, workAreas.front());
}

Rect PlaceOnScreen(Point corner, Size size, const std::vector<Rect>& workAreas) {
    const Rect range = CornerRange(size, workAreas);
    const int left = std::clamp(corner.x, range.left, range.right);
    const int top = std::clamp(corner.y, range.top, range.bottom);
    return KeepOnScreen({left, top, left + size.cx, top + size.cy}, workAreas);
}

const Rect& WorkAreaAt(Point point, const std::vector<Rect>& workAreas) {
    for (const Rect& area : workAreas)
        if (point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom)
            return area;
    return workAreas.front();
}
