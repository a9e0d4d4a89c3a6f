#include "platform/qt/AccessibleText.h"

AccessibleText::AccessibleText(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

void* AccessibleText::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleText::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) return Content();
    return QAccessibleWidget::text(type);
}

QString AccessibleText::text(int startOffset, int endOffset) const {
    const QString content = Content();
    if (startOffset < 0 || endOffset < startOffset || startOffset > content.size()) return {};
    return content.mid(startOffset, endOffset - startOffset);
}

int AccessibleText::characterCount() const { return static_cast<int>(Content().size()); }

// The text has one look throughout, so its single run reaches from the start to the end; a screen reader
// splits what it reads at the runs' bounds. An offset outside the text lies in no run.
QString AccessibleText::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    const bool inside = offset >= 0 && offset < count;
    *startOffset = inside ? 0 : offset;
    *endOffset = inside ? count : offset;
    return {};
}

// The widgets keep their caret in view by themselves.
void AccessibleText::scrollToSubstring(int, int) {}

void AccessibleText::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const std::optional<std::pair<int, int>> selected =
        selectionIndex == 0 ? Selected() : std::optional<std::pair<int, int>>();
    *startOffset = selected ? selected->first : 0;
    *endOffset = selected ? selected->second : 0;
}

int AccessibleText::selectionCount() const { return Selected() ? 1 : 0; }

void AccessibleText::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleText::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) Deselect();
}

void AccessibleText::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) Select(startOffset, endOffset);
}

std::optional<std::pair<int, int>> AccessibleText::Selected() const { return std::nullopt; }

void AccessibleText::Select(int, int) {}

void AccessibleText::Deselect() {}

int AccessibleText::cursorPosition() const { return 0; }

void AccessibleText::setCursorPosition(int) {}

QRect AccessibleText::characterRect(int) const { return {}; }

int AccessibleText::offsetAtPoint(const QPoint&) const { return -1; }
