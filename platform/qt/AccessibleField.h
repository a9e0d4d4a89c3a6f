#pragma once

#include "platform/qt/AccessibleText.h"
#include "platform/qt/QtEdit.h"

// A field of the program as screen readers read it: Qt's own reports an empty attribute run at every offset,
// and screen readers that split the text at the runs then drop its last character. Their edits reach it as
// typing does, so the program hears of them.
class AccessibleField : public AccessibleText, public QAccessibleEditableTextInterface {
public:
    explicit AccessibleField(QtEdit* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

protected:
    QString Content() const override;
    std::optional<std::pair<int, int>> Selected() const override;
    void Select(int startOffset, int endOffset) override;
    void Deselect() override;

private:
    QtEdit* Field() const;
};
