#pragma once

#include <QAccessible>
#include <QObject>

// Tells screen readers that the object has the focus, or its item child (from 0; -1 for the object itself),
// where Qt says nothing of it.
inline void AnnounceFocus(QObject* object, int child = -1) {
    QAccessibleEvent event(object, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}
