/*
 * Presents a QtEdit field to screen readers with the field's own text as its content, so offsets
 * here are the field's cursor positions with no conversion. Reading goes through AccessibleText,
 * which builds words, runs and the selection from Content() and the Selected, Select and Deselect
 * overrides. Each of the three edits a screen reader makes goes through the field's ReplaceText: a
 * deletion replaces the range with nothing, an insertion replaces an empty range at the offset.
 */
#include "platform/qt/AccessibleField.h"

AccessibleField::AccessibleField(QtEdit* field) : AccessibleText(field, QAccessible::EditableText) {}

QtEdit* AccessibleField::Field() const { return static_cast<QtEdit*>(widget()); }

void* AccessibleField::interface_cast(QAccessible::InterfaceType type) {
    // Only the editable-text interface is added here; the text interface and the rest come from
    // AccessibleText.
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return AccessibleText::interface_cast(type);
}

QString AccessibleField::Content() const { return Field()->text(); }

QAccessible::State AccessibleField::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Field()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

void AccessibleField::deleteText(int startOffset, int endOffset) {
    Field()->ReplaceText(startOffset, endOffset, {});
}

void AccessibleField::insertText(int offset, const QString& text) {
    Field()->ReplaceText(offset, offset, text);
}

void AccessibleField::replaceText(int startOffset, int endOffset, const QString& text) {
    Field()->ReplaceText(startOffset, endOffset, text);
}

std::optional<std::pair<int, int>> AccessibleField::Selected() const {
    if (!Field()->hasSelectedText()) return std::nullopt;
    return std::pair(Field()->selectionStart(), Field()->selectionEnd());
}

void AccessibleField::Select(int startOffset, int endOffset) {
    // QLineEdit takes a start and a length, so start 2 and end 5 select 3 characters.
    Field()->setSelection(startOffset, endOffset - startOffset);
}

void AccessibleField::Deselect() { Field()->deselect(); }

int AccessibleField::cursorPosition() const { return Field()->cursorPosition(); }

void AccessibleField::setCursorPosition(int position) { Field()->setCursorPosition(position); }

// Measured from the caret, which the field places itself whatever its alignment and scrolling.
QRect AccessibleField::characterRect(int offset) const {
    const QString content = Content();
    // Offsets outside the text get an empty rectangle.
    if (offset < 0 || offset >= content.size()) return {};
    const QLineEdit& field = *Field();
    const QFontMetrics metrics = field.fontMetrics();
    const QRect caret = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretAt = field.cursorPosition();
    // The left edge is the caret's x moved by the width of the text between caret and character:
    // with the caret at 3, offset 5 adds the width of characters 3 and 4, offset 1 subtracts that
    // of 1 and 2.
    const int left = offset >= caretAt
                         ? caret.x() + metrics.horizontalAdvance(content.mid(caretAt, offset - caretAt))
                         : caret.x() - metrics.horizontalAdvance(content.mid(offset, caretAt - offset));
    // It takes the caret's top and height, and the character's own advance as its width.
    const QRect character(left, caret.y(), metrics.horizontalAdvance(content.at(offset)), caret.height());
    // Shifted from the field's coordinates to the screen's.
    return character.translated(field.mapToGlobal(QPoint(0, 0)));
}

int AccessibleField::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Field()->mapFromGlobal(point);
    // A point outside the field gives -1; inside, the field itself picks the offset.
    return Field()->rect().contains(local) ? Field()->cursorPositionAt(local) : -1;
}
