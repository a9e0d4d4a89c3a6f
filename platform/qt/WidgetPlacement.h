#pragma once

#include <QWidget>
#include <algorithm>

#include "platform/Graphics.h"

// A control's rectangle in its dialog's client coordinates.
inline Rect PlacementOf(const QWidget& widget) {
    const QRect geometry = widget.geometry();
    return {geometry.x(), geometry.y(), geometry.x() + geometry.width(), geometry.y() + geometry.height()};
}

inline void Place(QWidget& widget, const Rect& rect) {
    widget.setGeometry(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
}
