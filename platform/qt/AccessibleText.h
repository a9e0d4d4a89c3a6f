#pragma once

#include <QAccessibleWidget>
#include <optional>
#include <utility>

// What screen readers read of a widget that shows text: its whole text as one run of the widget's own look,
// so that every offset lies inside a run. By itself the text has no caret, no selection and no place on the
// screen; a widget that has them says so. A widget with a selection has one at most, and tells only what it
// is and how to make or clear it.
class AccessibleText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleText(QWidget* widget, QAccessible::Role role);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    // The text before, after and at an offset by the units of UnitAround, by Qt's own for the others.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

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
    virtual QString Content() const = 0;
    // The start and end of the unit of the text that holds the offset, for the units read here: a word runs
    // from its start to the next word's start, spaces and marks after it included, as screen readers take
    // a word.
    virtual std::optional<std::pair<int, int>> UnitAround(const QString& content, int offset,
                                                          QAccessible::TextBoundaryType boundaryType) const;
    // The selection's start and end, if anything is selected.
    virtual std::optional<std::pair<int, int>> Selected() const;
    // Selects from the start to the end, the caret at the end.
    virtual void Select(int startOffset, int endOffset);
    virtual void Deselect();
};
