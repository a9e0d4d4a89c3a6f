#pragma once

#include <QWidget>
#include <algorithm>

#include "platform/Graphics.h"

inline Rect ToRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

// A control's rectangle in its dialog's client coordinates.
inline Rect PlacementOf(const QWidget& widget) { return ToRect(widget.geometry()); }

inline void Place(QWidget& widget, const Rect& rect) {
    widget.setGeometry(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
}
