#pragma once

#include <algorithm>
#include <cstdint>

// Pixel geometry in the window system's coordinates; a rectangle excludes its right and bottom edges.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    bool operator==(const Size&) const = default;
};

// Pixels per inch across and down.
struct Dpi {
    int x = 96;
    int y = 96;
    bool operator==(const Dpi&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

inline bool FitsWithin(Size window, const Rect& area) {
    return window.cx <= area.Width() && window.cy <= area.Height();
}

// The window moved as little as it must to lie within area. One wider or taller than the area keeps its left
// or top edge on the area's, so that its top-left corner and its close box stay on it; nothing is cut off.
inline Rect MoveInto(const Rect& window, const Rect& area) {
    const int left = std::max(area.left, std::min(window.left, area.right - window.Width()));
    const int top = std::max(area.top, std::min(window.top, area.bottom - window.Height()));
    return {left, top, left + window.Width(), top + window.Height()};
}

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};
