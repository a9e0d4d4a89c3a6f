/*
 * Presents a QComboBox to accessibility clients with its popup list view as the single child and
 * an action that opens the list. The text content comes from the current item, through
 * AccessibleText.
 */
#include "platform/qt/AccessibleComboBox.h"

#include <QAbstractItemView>

AccessibleComboBox::AccessibleComboBox(QComboBox* box) : AccessibleText(box, QAccessible::ComboBox) {}

// The widget is the box given to the constructor, so the static cast holds.
QComboBox* AccessibleComboBox::Box() const { return static_cast<QComboBox*>(widget()); }

QString AccessibleComboBox::Content() const { return Box()->currentText(); }

int AccessibleComboBox::childCount() const { return 1; }

QAccessibleInterface* AccessibleComboBox::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const {
    // Anything else, null included, is not a child and gets -1.
    return child && child->object() == Box()->view() ? 0 : -1;
}

QStringList AccessibleComboBox::actionNames() const {
    // The show-menu action is added to the base widget's actions; doAction handles that one itself
    // and passes every other action to the base.
    return QAccessibleWidget::actionNames() << showMenuAction();
}

void AccessibleComboBox::doAction(const QString& actionName) {
    if (actionName == showMenuAction())
        Box()->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}
