/*
 * Presents a PageLink as a leaf of the accessibility tree, its parent the interface of the view
 * that shows it, named by its text and followed by its single press action. Its area, focus and
 * visibility are worked out from the view on each call: the area joins the character areas of the
 * link's document positions, focus needs the view's selection to cover exactly the link, and
 * offscreen compares that area with the viewport on the screen.
 */
#include "platform/qt/AccessibleLink.h"

#include "platform/qt/CharacterArea.h"

AccessibleLink::AccessibleLink(PageLink* link) : QAccessibleObject(link) {}

void* AccessibleLink::interface_cast(QAccessible::InterfaceType type) {
    // Only the action interface is added; the rest comes from QAccessibleObject.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return QAccessibleObject::interface_cast(type);
}

PageLink* AccessibleLink::Link() const { return static_cast<PageLink*>(object()); }

QAccessibleInterface* AccessibleLink::parent() const {
    // The parent is the view's interface, which lists the link among its children.
    return QAccessible::queryAccessibleInterface(Link()->View());
}

QAccessibleInterface* AccessibleLink::child(int) const { return nullptr; }

int AccessibleLink::childCount() const { return 0; }

int AccessibleLink::indexOfChild(const QAccessibleInterface*) const { return -1; }

QAccessibleInterface* AccessibleLink::childAt(int, int) const { return nullptr; }

QString AccessibleLink::text(QAccessible::Text type) const {
    // Only the name carries the link's text; every other type is empty.
    return type == QAccessible::Name ? Link()->Text() : QString();
}

// Where the link's text is drawn, whether or not the view shows that part of the page.
QRect AccessibleLink::rect() const {
    QRect area;
    // Each position from Start up to, not including, End adds its character's area, so a link
    // wrapping onto two lines gives one rectangle over both, and an empty link an empty area.
    for (int position = Link()->Start(); position < Link()->End(); ++position)
        area |= CharacterArea(*Link()->View(), position);
    return area;
}

QAccessible::Role AccessibleLink::role() const { return QAccessible::Link; }

QAccessible::State AccessibleLink::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.linked = true;
    const QTextCursor cursor = Link()->View()->textCursor();
    // Focused only while the view has focus and its selection spans exactly from the link's start
    // to its end.
    state.focused = Link()->View()->hasFocus() && cursor.selectionStart() == Link()->Start() &&
                    cursor.selectionEnd() == Link()->End();
    const QWidget* viewport = Link()->View()->viewport();
    state.invisible = !viewport->isVisible();
    const QRect shown(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    // An empty area meets nothing, so a link without one counts as offscreen.
    state.offscreen = !shown.intersects(rect());
    return state;
}

QStringList AccessibleLink::actionNames() const { return {pressAction()}; }

void AccessibleLink::doAction(const QString& actionName) {
    // Any other action name does nothing.
    if (actionName == pressAction()) Link()->Follow();
}

QStringList AccessibleLink::keyBindingsForAction(const QString&) const { return {}; }
