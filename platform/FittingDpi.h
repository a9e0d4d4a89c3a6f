#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/Graphics.h"

// The lowest dpi a window is drawn at, as on Windows.
inline constexpr int kLowestDpi = 96;

// The largest dpi, from drawing down to 96 across (the dpi down lowered in proportion, to 96 at the least),
// at which fits(dpi) holds; the lowest one tried when none does. A window's size follows the dpi through its
// fonts' metrics and steps, not always upwards, so every dpi is tried from the top. A drawing dpi of 96 or
// less across is not lowered.
template <typename Fits>
Dpi LargestFittingDpi(Dpi drawing, Fits fits) {
    Dpi candidate = drawing;
    for (int x = drawing.x; x >= kLowestDpi; --x) {
        const std::int64_t down = (std::int64_t{drawing.y} * x + drawing.x / 2) / drawing.x;
        candidate = {x, std::max(kLowestDpi, static_cast<int>(down))};
        if (fits(candidate)) break;
    }
    return candidate;
}
