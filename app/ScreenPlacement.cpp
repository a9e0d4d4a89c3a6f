#include "app/ScreenPlacement.h"

#include <algorithm>

namespace {

bool Intersects(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The start that puts an extent of size within [low, high), or at low when it is too large.
int FitInto(int start, int size, int low, int high) { return std::max(low, std::min(start, high - size)); }

}  // namespace

Rect KeepOnScreen(const Rect& window, const std::vector<Rect>& workAreas) {
    if (workAreas.empty()) return window;
    for (const Rect& area : workAreas)
        if (Intersects(window, area)) return window;
    const Rect& primary = workAreas.front();
    const int left = FitInto(window.left, window.Width(), primary.left, primary.right);
    const int top = FitInto(window.top, window.Height(), primary.top, primary.bottom);
    return {left, top, left + window.Width(), top + window.Height()};
}
