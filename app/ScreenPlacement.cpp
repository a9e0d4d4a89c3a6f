#include "app/ScreenPlacement.h"

#include <algorithm>
#include <climits>

Rect PlaceOnScreen(Point corner, Size size, const std::vector<Rect>& workAreas) {
    if (workAreas.empty()) {
        const int left = std::min(corner.x, INT_MAX - size.cx);
        const int top = std::min(corner.y, INT_MAX - size.cy);
        return {left, top, left + size.cx, top + size.cy};
    }
    const Rect& area = WorkAreaAt(corner, workAreas);
    // A corner beyond the area moves the window as far as one on its edge does, and keeps its edges in int.
    const int left = std::clamp(corner.x, area.left, area.right);
    const int top = std::clamp(corner.y, area.top, area.bottom);
    return MoveInto({left, top, left + size.cx, top + size.cy}, area);
}

const Rect& WorkAreaAt(Point point, const std::vector<Rect>& workAreas) {
    for (const Rect& area : workAreas)
        if (point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom)
            return area;
    return workAreas.front();
}
