#include "platform/qt/AccessibleText.h"

#include <QTextBoundaryFinder>

namespace {

// The word that holds the offset: from the last start of a word at or before it (else the text's start) to
// the next start of a word after it (else the text's end). Qt's own words would make each space and mark a
// word of its own, which a screen reader moving by words would read as nothing.
std::pair<int, int> WordAround(const QString& text, int offset) {
    std::pair<int, int> word{0, static_cast<int>(text.size())};
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Word, text);
    for (int at = boundaries.position(); at >= 0; at = boundaries.toNextBoundary()) {
        if (!boundaries.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem)) continue;
        if (at > offset) {
            word.second = at;
            break;
        }
        word.first = at;
    }
    return word;
}

QString Part(const QString& text, std::pair<int, int> part, int* startOffset, int* endOffset) {
    *startOffset = part.first;
    *endOffset = part.second;
    return text.mid(part.first, part.second - part.first);
}

}  // namespace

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

std::optional<std::pair<int, int>> AccessibleText::UnitAround(
    const QString& content, int offset, QAccessible::TextBoundaryType boundaryType) const {
    if (boundaryType != QAccessible::WordBoundary) return std::nullopt;
    return WordAround(content, offset);
}

QString AccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const {
    const QString content = Content();
    const auto unit = UnitAround(content, offset, boundaryType);
    if (!unit) return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    return Part(content, *unit, startOffset, endOffset);
}

QString AccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    const QString content = Content();
    const auto unit = UnitAround(content, offset, boundaryType);
    if (!unit)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    if (unit->first == 0) return Part(content, {0, 0}, startOffset, endOffset);
    return Part(content, *UnitAround(content, unit->first - 1, boundaryType), startOffset, endOffset);
}

QString AccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    const QString content = Content();
    const auto unit = UnitAround(content, offset, boundaryType);
    if (!unit) return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    const int count = static_cast<int>(content.size());
    if (unit->second >= count) return Part(content, {count, count}, startOffset, endOffset);
    return Part(content, *UnitAround(content, unit->second, boundaryType), startOffset, endOffset);
}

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
