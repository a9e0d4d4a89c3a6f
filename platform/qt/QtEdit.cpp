#include "platform/qt/QtEdit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "platform/IDialogHost.h"
#include "platform/qt/Cp1252.h"
#include "platform/qt/WidgetPlacement.h"

namespace {

// A Windows edit that was never limited takes this many characters.
constexpr int kDefaultLimit = 0x7FFFFFFE;

// Whatever is not a control character (Enter, Backspace, Ctrl+letter ...) may be inserted; the first unit of
// a character outside the basic plane is no printable character by itself.
bool InsertsText(const QKeyEvent& event) {
    const QString text = event.text();
    return !text.isEmpty() && text.front().category() != QChar::Other_Control;
}

// The text before its first line break, CR or LF.
QString FirstLine(const QString& text) {
    const auto lineBreak =
        std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return text.left(lineBreak - text.begin());
}

}  // namespace

QtEdit::QtEdit(QWidget* parent, std::function<void(unsigned)> notify)
    : QLineEdit(parent), m_notify(std::move(notify)), m_limit(kDefaultLimit) {
    // Input methods would deliver text past the typing limit; plain Windows edits take no drops.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    // The program's own writes pass the typing limit, and QLineEdit would cut them at its own.
    setMaxLength(kDefaultLimit);
    connect(this, &QLineEdit::textEdited, this, [this] { m_notify(EN_CHANGE); });
}

Rect QtEdit::GetPlacement() const { return PlacementOf(*this); }

void QtEdit::SetPlacement(const Rect& rect) { Place(*this, rect); }

std::string QtEdit::GetWindowText() const { return ToCp1252(text()); }

void QtEdit::SetWindowText(const std::string& text) {
    const QString newText = ToQString(text);
    if (newText == QLineEdit::text()) return;
    setText(newText);
    setCursorPosition(0);
}

IEdit::Selection QtEdit::GetSel() const {
    if (!hasSelectedText()) return {cursorPosition(), cursorPosition()};
    return {selectionStart(), selectionEnd()};
}

void QtEdit::SetSel(int start, int end) {
    const int length = static_cast<int>(text().size());
    if (end == -1) end = length;
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    if (start == end)
        setCursorPosition(end);
    else
        setSelection(start, end - start);
}

void QtEdit::LimitText(int maxChars) { m_limit = maxChars > 0 ? maxChars : kDefaultLimit; }

void QtEdit::SetFocus() { setFocus(Qt::OtherFocusReason); }

// A QLineEdit keeps its caret in view by itself.
void QtEdit::ScrollCaret() {}

void QtEdit::Copy() { copy(); }

void QtEdit::Paste() { PasteClipboard(); }

void QtEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteClipboard();
        event->accept();
        return;
    }
    if (InsertsText(*event) && event->text().size() > Room()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void QtEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    m_notify(EN_SETFOCUS);
}

void QtEdit::focusOutEvent(QFocusEvent* event) {
    const Selection selection = GetSel();
    const int cursor = cursorPosition();
    QLineEdit::focusOutEvent(event);
    RestoreSelection(selection, cursor);
}

// A Windows edit's own menu: one undo step, which undo itself toggles, so no Redo; its paste keeps the
// edit's rules. Qt's standard menu names its actions only from 6.5 on, so it cannot be patched reliably.
void QtEdit::contextMenuEvent(QContextMenuEvent* event) {
    const bool selected = hasSelectedText();
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Undo"), this, &QLineEdit::undo)->setEnabled(isUndoAvailable());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Cu&t"), this, &QLineEdit::cut)->setEnabled(selected);
    menu.addAction(QStringLiteral("&Copy"), this, &QLineEdit::copy)->setEnabled(selected);
    menu.addAction(QStringLiteral("&Paste"), this, [this] { PasteClipboard(); })
        ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(QStringLiteral("&Delete"), this, &QLineEdit::del)->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Select &All"), this, &QLineEdit::selectAll)->setEnabled(!text().isEmpty());
    menu.exec(event->globalPos());
}

// What may still be inserted: the selection is replaced, so its characters count as room.
qsizetype QtEdit::Room() const { return m_limit - (text().size() - selectedText().size()); }

// The middle button pastes the primary selection where it was pressed, as X11 desktops do, under the same
// rules as every other paste.
void QtEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        PasteWithinLimit(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void QtEdit::PasteClipboard() { PasteWithinLimit(QGuiApplication::clipboard()->text()); }

void QtEdit::PasteWithinLimit(const QString& text) {
    const QString line = FirstLine(text);
    const qsizetype room = Room();
    if (line.isEmpty() || room <= 0) return;
    EndUndoStep();
    insert(line.left(room));
    EndUndoStep();
}

// QLineEdit merges edits into one undo step until the caret moves; a Windows edit undoes a paste by itself.
void QtEdit::EndUndoStep() {
    if (text().isEmpty()) return;
    const Selection selection = GetSel();
    const int cursor = cursorPosition();
    setCursorPosition(cursor == 0 ? 1 : cursor - 1);
    if (selection.start == selection.end)
        setCursorPosition(cursor);
    else
        RestoreSelection(selection, cursor);
}

void QtEdit::RestoreSelection(Selection selection, int cursor) {
    if (selection.start == selection.end) return;
    if (cursor == selection.start)
        setSelection(selection.end, selection.start - selection.end);
    else
        setSelection(selection.start, selection.end - selection.start);
}
