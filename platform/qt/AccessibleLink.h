#pragma once

#include <QAccessibleObject>

#include "platform/qt/PageLinks.h"

// A link of a page as screen readers present it: named by its text, inside the page, focused while the
// view's keyboard selection holds it.
class AccessibleLink : public QAccessibleObject {
public:
    explicit AccessibleLink(PageLink* link);

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    PageLink* Link() const;
};
