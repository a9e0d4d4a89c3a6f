/*
 * Presents a read-only QTextEdit to screen readers as a document whose text is the page's text,
 * not the document's, and converts between offsets in that text and document positions with
 * PageText's OffsetOf and PositionOf wherever the two meet: caret, selection, lines, character
 * areas and points. Each method fetches Page() anew, from the view's PageLinks when it has them,
 * so each answer follows the current page. Lines come from the view's layout, with a table row as
 * one line, and the page's links follow the view's own children as further children.
 */
#include "platform/qt/AccessibleDocument.h"

#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "platform/qt/CharacterArea.h"
#include "platform/qt/TableRows.h"

AccessibleDocument::AccessibleDocument(QTextEdit* view) : AccessibleText(view, QAccessible::Document) {}

// The widget is the QTextEdit given to the constructor, so the cast holds.
QTextEdit* AccessibleDocument::View() const { return static_cast<QTextEdit*>(widget()); }

// The view's links keep the text of the page they were taken from; a view without them has it taken anew.
PageText AccessibleDocument::Page() const {
    const PageLinks* links = PageLinks::Of(*View());
    return links ? links->Page() : PageText(*View()->document());
}

// Offsets reported to screen readers count characters of this text, not document positions.
QString AccessibleDocument::Content() const { return Page().Text(); }

// A page without a title keeps the view's own name.
QString AccessibleDocument::text(QAccessible::Text type) const {
    // Only the Name asks for the title; other types and an empty title go to AccessibleText, which
    // answers Value with Content().
    const QString title = type == QAccessible::Name ? View()->documentTitle() : QString();
    return title.isEmpty() ? AccessibleText::text(type) : title;
}

QAccessible::State AccessibleDocument::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Editable simply mirrors read-only; the factory builds this interface only for read-only
    // views.
    state.readOnly = View()->isReadOnly();
    state.editable = !state.readOnly;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

std::vector<PageLink*> AccessibleDocument::Links() const {
    const PageLinks* links = PageLinks::Of(*View());
    return links ? links->Links() : std::vector<PageLink*>();
}

int AccessibleDocument::childCount() const {
    // Links are fetched on each call, so the count follows the page's current links.
    return QAccessibleWidget::childCount() + static_cast<int>(Links().size());
}

QAccessibleInterface* AccessibleDocument::child(int index) const {
    const int parts = QAccessibleWidget::childCount();
    // With 2 own parts and 3 links, index 1 is the view's own, index 3 is link 1 (3 - 2), and
    // index 5 gives nullptr.
    if (index < parts) return QAccessibleWidget::child(index);
    const std::vector<PageLink*> links = Links();
    const auto link = static_cast<std::size_t>(index - parts);
    return link < links.size() ? QAccessible::queryAccessibleInterface(links[link]) : nullptr;
}

int AccessibleDocument::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<PageLink*> links = Links();
    const auto link = std::find(links.begin(), links.end(), child ? child->object() : nullptr);
    // A null child, or one that is no link, goes to the base, which looks among the view's own
    // parts.
    if (link == links.end()) return QAccessibleWidget::indexOfChild(child);
    // Links are numbered after the view's own parts, the inverse of child().
    return QAccessibleWidget::childCount() + static_cast<int>(link - links.begin());
}

std::optional<std::pair<int, int>> AccessibleDocument::Selected() const {
    const QTextCursor cursor = View()->textCursor();
    // Without a selection the answer is empty, so selectionCount() reports 0.
    if (!cursor.hasSelection()) return std::nullopt;
    const PageText page = Page();
    return std::pair(page.OffsetOf(cursor.selectionStart()), page.OffsetOf(cursor.selectionEnd()));
}

void AccessibleDocument::Deselect() {
    QTextCursor cursor = View()->textCursor();
    cursor.clearSelection();
    View()->setTextCursor(cursor);
}

void AccessibleDocument::Select(int startOffset, int endOffset) {
    const PageText page = Page();
    const int count = static_cast<int>(page.Text().size());
    QTextCursor cursor = View()->textCursor();
    // Offsets are clamped to the text before conversion, so -5 lands on the start and anything
    // past the end on the end. Setting the end with KeepAnchor keeps the start as the anchor and
    // puts the caret at the end.
    cursor.setPosition(page.PositionOf(std::clamp(startOffset, 0, count)));
    cursor.setPosition(page.PositionOf(std::clamp(endOffset, 0, count)), QTextCursor::KeepAnchor);
    View()->setTextCursor(cursor);
}

int AccessibleDocument::cursorPosition() const { return Page().OffsetOf(View()->textCursor().position()); }

// An empty range only moves the caret, clamped and converted as in Select.
void AccessibleDocument::setCursorPosition(int position) { Select(position, position); }

std::pair<int, int> AccessibleDocument::LineAround(const PageText& page, int offset) const {
    // The offset is clamped, converted to a position, its line found in positions, and both ends
    // converted back to offsets.
    const auto [start, end] =
        LinePositionsAround(page.PositionOf(std::clamp(offset, 0, static_cast<int>(page.Text().size()))));
    return {page.OffsetOf(start), page.OffsetOf(end)};
}

// A table row is one line, whatever the lines of its cells, so that a screen reader reads each cell.
std::pair<int, int> AccessibleDocument::LinePositionsAround(int at) const {
    // The document counts one more position than its text has characters: the end of its last block.
    const int count = View()->document()->characterCount() - 1;
    // The row's end is capped at count, so it never passes the last character.
    if (const auto row = RowAround(*View()->document(), at))
        return {row->first, std::min(row->second, count)};
    const QTextBlock block = View()->document()->findBlock(at);
    // A position in no block gives the whole document as one line.
    if (!block.isValid()) return {0, count};
    // A block's length counts its separator, so a block at 10 of length 6 (5 characters and a
    // break) ends at 16; the last block is capped at count.
    const int blockEnd = std::min(block.position() + block.length(), count);
    const QTextLayout* layout = block.layout();
    // A block without a layout or line at that point is taken as one line.
    const QTextLine line = layout ? layout->lineForTextPosition(at - block.position()) : QTextLine();
    // Without a valid line the whole block, break included, is the line.
    if (!line.isValid()) return {block.position(), blockEnd};
    // textStart counts from the block's start, so the block's position is added.
    const int start = block.position() + line.textStart();
    // The block's last line takes its line break with it, as a screen reader expects of a line.
    const bool lastLine = line.lineNumber() == layout->lineCount() - 1;
    // A block at 10 wrapped into 8 and 4 characters plus a break has length 13: an offset in the
    // first line gives 10 to 18, one in the second gives 18 to 23.
    return {start, lastLine ? blockEnd : start + line.textLength()};
}

std::optional<std::pair<int, int>> AccessibleDocument::UnitAround(
    const QString& content, int offset, QAccessible::TextBoundaryType boundaryType) const {
    // Only lines are found here; words and other units go to AccessibleText.
    if (boundaryType != QAccessible::LineBoundary)
        return AccessibleText::UnitAround(content, offset, boundaryType);
    // The content argument is not used for lines, because offsets must map to the view's
    // positions.
    return LineAround(Page(), offset);
}

// A character of a picture's alt text lies where the picture is drawn.
QRect AccessibleDocument::characterRect(int offset) const {
    const PageText page = Page();
    // Only offsets from 0 up to, not including, the text's length get a rectangle; others get an
    // empty one.
    if (offset < 0 || offset >= page.Text().size()) return {};
    return CharacterArea(*View(), page.PositionOf(offset));
}

int AccessibleDocument::offsetAtPoint(const QPoint& point) const {
    // The point comes in screen coordinates; outside the viewport it lies over no character and
    // gives -1.
    const QPoint local = View()->viewport()->mapFromGlobal(point);
    if (!View()->viewport()->rect().contains(local)) return -1;
    // The nearest document position under the point is converted back to a page offset.
    return Page().OffsetOf(View()->cursorForPosition(local).position());
}
