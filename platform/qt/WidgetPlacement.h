#pragma once

#include <QWidget>
#include <algorithm>

#include "platform/Graphics.h"

inline Rect ToRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

// Where a control's parent lies in its dialog: a control that a group box frames is the box's child.
inline QPoint ParentOrigin(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return parent && !parent->isWindow() ? parent->mapTo(parent->window(), QPoint(0, 0)) : QPoint(0, 0);
}

// A control's rectangle in its dialog's client coordinates.
inline Rect PlacementOf(const QWidget& widget) {
    return ToRect(widget.geometry().translated(ParentOrigin(widget)));
}

inline void Place(QWidget& widget, const Rect& rect) {
    const QPoint origin = ParentOrigin(widget);
    widget.setGeometry(rect.left - origin.x(), rect.top - origin.y(), std::max(0, rect.Width()),
                       std::max(0, rect.Height()));
}
