#pragma once

#include <QLineEdit>

#include "platform/qt/AccessibleText.h"

// A single-line field as screen readers read it: Qt's own reports an empty attribute run at every offset,
// and screen readers that split the text at the runs then drop its last character.
class AccessibleField : public AccessibleText {
public:
    explicit AccessibleField(QLineEdit* field);

    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

protected:
    QString Content() const override;

private:
    QLineEdit* Field() const;
};
