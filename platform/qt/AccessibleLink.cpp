#include "platform/qt/AccessibleLink.h"

AccessibleLink::AccessibleLink(PageLink* link) : QAccessibleObject(link) {}

PageLink* AccessibleLink::Link() const { return static_cast<PageLink*>(object()); }

QAccessibleInterface* AccessibleLink::parent() const {
    return QAccessible::queryAccessibleInterface(Link()->View());
}

QAccessibleInterface* AccessibleLink::child(int) const { return nullptr; }

int AccessibleLink::childCount() const { return 0; }

int AccessibleLink::indexOfChild(const QAccessibleInterface*) const { return -1; }

QAccessibleInterface* AccessibleLink::childAt(int, int) const { return nullptr; }

QString AccessibleLink::text(QAccessible::Text type) const {
    return type == QAccessible::Name ? Link()->Text() : QString();
}

// Where the link's text is drawn, from the page's own measure of its characters.
QRect AccessibleLink::rect() const {
    QAccessibleInterface* page = parent();
    QAccessibleTextInterface* text = page ? page->textInterface() : nullptr;
    if (!text) return {};
    QRect area;
    for (int offset = Link()->Start(); offset < Link()->End(); ++offset) area |= text->characterRect(offset);
    return area;
}

QAccessible::Role AccessibleLink::role() const { return QAccessible::Link; }

QAccessible::State AccessibleLink::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.linked = true;
    const QTextCursor cursor = Link()->View()->textCursor();
    state.focused = Link()->View()->hasFocus() && cursor.selectionStart() == Link()->Start() &&
                    cursor.selectionEnd() == Link()->End();
    return state;
}
