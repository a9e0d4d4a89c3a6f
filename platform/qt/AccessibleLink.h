#pragma once

#include <QAccessibleObject>

#include "platform/qt/PageLinks.h"

// A link of a page as screen readers present it: named by its text, inside the page, focused while the
// view's keyboard selection holds it, showing while the view shows it, and followed by its press action.
class AccessibleLink : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit AccessibleLink(PageLink* link);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    PageLink* Link() const;
};
