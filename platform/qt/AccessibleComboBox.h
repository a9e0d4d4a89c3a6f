#pragma once

#include <QComboBox>

#include "platform/qt/AccessibleText.h"

// A drop-down list as screen readers present it: named as the dialog names it, its current item as its value
// and its text, its list as its child. Qt names the box by its current item instead.
class AccessibleComboBox : public AccessibleText {
public:
    explicit AccessibleComboBox(QComboBox* box);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

protected:
    QString Content() const override;

private:
    QComboBox* Box() const;
};
