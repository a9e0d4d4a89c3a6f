#include "app/ScreenPlacement.h"

namespace {

bool Intersects(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

Rect KeepOnScreen(const Rect& window, const std::vector<Rect>& workAreas) {
    if (workAreas.empty()) return window;
    for (const Rect& area : workAreas)
        if (Intersects(window, area)) return window;
    return MoveInto(window, workAreas.front());
}
