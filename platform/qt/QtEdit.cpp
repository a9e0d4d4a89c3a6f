#include "platform/qt/QtEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "platform/IDialogHost.h"
#include "platform/qt/AnnounceFocus.h"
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

// An item labelled as Qt's own edit menu labels it, in the user's language where Qt has it, with its
// shortcut.
void AddMenuItem(QMenu& menu, const char* label, QKeySequence::StandardKey shortcut, bool enabled,
                 const std::function<void()>& act) {
    QString text = QCoreApplication::translate("QLineEdit", label);
    const QString keys = QKeySequence(shortcut).toString(QKeySequence::NativeText);
    if (!keys.isEmpty()) text += QLatin1Char('\t') + keys;
    QAction* item = menu.addAction(text);
    item->setEnabled(enabled);
    QObject::connect(item, &QAction::triggered, act);
}

// AltGr reaches Qt as a group switch: only a Ctrl or Alt of its own counts as held.
KeyDown KeyDownOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    const bool altGr = held.testFlag(Qt::GroupSwitchModifier);
    return {event.text().toStdU16String(), held.testFlag(Qt::ControlModifier) && !altGr,
            held.testFlag(Qt::AltModifier) && !altGr};
}

// The number pad's decimal key: KP_Decimal, or KP_Separator, a comma, on German and many other layouts.
bool IsKeypadDecimalKey(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::KeypadModifier) &&
           (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
}

// Tells screen readers again which widget has the focus.
void AnnounceFocusedWidget() {
    if (QWidget* focused = QApplication::focusWidget()) AnnounceFocus(focused);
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
    // Plain Windows edits take no drops.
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
    m_hiddenSelection.reset();
    setText(newText);
    setCursorPosition(0);
}

IEdit::Selection QtEdit::GetSel() const {
    const SelectionEnds ends = m_hiddenSelection.value_or(ShownEnds());
    return {std::min(ends.anchor, ends.cursor), std::max(ends.anchor, ends.cursor)};
}

QtEdit::SelectionEnds QtEdit::ShownEnds() const {
    const int cursor = cursorPosition();
    if (!hasSelectedText()) return {cursor, cursor};
    return {cursor == selectionStart() ? selectionEnd() : selectionStart(), cursor};
}

// QLineEdit takes a selection from its anchor, its length counted towards the caret.
void QtEdit::Select(SelectionEnds ends) { setSelection(ends.anchor, ends.cursor - ends.anchor); }

void QtEdit::SetSel(int start, int end) {
    const int length = static_cast<int>(text().size());
    if (end == -1) end = length;
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    m_hiddenSelection.reset();
    if (start != end && !hasFocus())
        m_hiddenSelection = SelectionEnds{start, end};
    else if (start == end)
        setCursorPosition(end);
    else
        setSelection(start, end - start);
}

void QtEdit::LimitText(int maxChars) { m_limit = maxChars > 0 ? maxChars : kDefaultLimit; }

void QtEdit::SetFocus() { setFocus(Qt::OtherFocusReason); }

// A QLineEdit keeps its caret in view by itself.
void QtEdit::ScrollCaret() {}

void QtEdit::Copy() {
    const Selection selection = GetSel();
    if (selection.start != selection.end)
        QGuiApplication::clipboard()->setText(text().mid(selection.start, selection.end - selection.start));
}

void QtEdit::Paste() {
    ShowHiddenSelection();
    PasteWithinLimit(QGuiApplication::clipboard()->text());
}

void QtEdit::ReplaceText(int start, int end, const QString& replacement) {
    const int length = static_cast<int>(text().size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, start, length);
    if (isReadOnly() || (start == end && replacement.isEmpty())) return;
    m_hiddenSelection.reset();
    setSelection(start, end - start);
    if (replacement.isEmpty())
        del();
    else
        PasteWithinLimit(replacement);
}

void QtEdit::SetKeyEvents(IEditKeyEvents* events) { m_keyEvents = events; }

// Every field holds a number written with a point, so the number pad's decimal key types the point whatever
// the layout makes of it; a comma typed on the main keyboard stays a comma.
void QtEdit::keyPressEvent(QKeyEvent* event) {
    if (!IsKeypadDecimalKey(*event)) {
        TakeKey(event);
        return;
    }
    QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(), QStringLiteral("."),
                    event->isAutoRepeat(), event->count());
    TakeKey(&point);
    event->setAccepted(point.isAccepted());
}

// The listener acts first, and may run a whole dialog; the key then gets the field's own handling.
void QtEdit::TakeKey(QKeyEvent* event) {
    if (m_keyEvents) m_keyEvents->OnKeyDown(KeyDownOf(*event));
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        event->accept();
        return;
    }
    if (InsertsText(*event) && event->text().size() > Room()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A tab or a mnemonic selects the whole text, as the dialog keys select a Windows edit's; any other way in
// shows again what was selected. A field that hands the focus on as it takes it would be announced last: Qt
// tells screen readers of the focus only once the focus-in has been handled, after the field that took it
// over. The field that holds the focus is announced again when that is done.
void QtEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        m_hiddenSelection.reset();
    else
        ShowHiddenSelection();
    QLineEdit::focusInEvent(event);
    m_notify(EN_SETFOCUS);
    if (!hasFocus()) QMetaObject::invokeMethod(qApp, AnnounceFocusedWidget, Qt::QueuedConnection);
}

// Qt clears the selection as the focus leaves, or keeps it shown when the window loses the focus; the field
// hides it whichever way the focus leaves, except for a menu, which acts on it.
void QtEdit::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason) HideSelection();
    QLineEdit::focusOutEvent(event);
}

void QtEdit::HideSelection() {
    if (!hasSelectedText()) return;
    m_hiddenSelection = ShownEnds();
    deselect();
}

void QtEdit::ShowHiddenSelection() {
    if (!m_hiddenSelection) return;
    const SelectionEnds hidden = *m_hiddenSelection;
    m_hiddenSelection.reset();
    Select(hidden);
}

// Input methods would deliver text past the typing limit. A QLineEdit tells them it takes them whatever its
// WA_InputMethodEnabled says, so the answer comes from here.
QVariant QtEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) return false;
    return QLineEdit::inputMethodQuery(query);
}

// A Windows edit's own menu: one undo step and so no Redo, and a paste that keeps the typing limit. Qt's
// standard menu cannot be rewired, as its items carry no names to find them by.
void QtEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    AddMenuItem(menu, "&Undo", QKeySequence::Undo, editable && isUndoAvailable(), [this] { undo(); });
    menu.addSeparator();
    AddMenuItem(menu, "Cu&t", QKeySequence::Cut, editable && selected, [this] { cut(); });
    AddMenuItem(menu, "&Copy", QKeySequence::Copy, selected, [this] { copy(); });
    AddMenuItem(menu, "&Paste", QKeySequence::Paste,
                editable && !QGuiApplication::clipboard()->text().isEmpty(), [this] { Paste(); });
    AddMenuItem(menu, "Delete", QKeySequence::UnknownKey, editable && selected, [this] { del(); });
    menu.addSeparator();
    AddMenuItem(menu, "Select All", QKeySequence::SelectAll, !text().isEmpty(), [this] { selectAll(); });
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
    const SelectionEnds ends = ShownEnds();
    setCursorPosition(ends.cursor == 0 ? 1 : ends.cursor - 1);
    if (ends.anchor == ends.cursor)
        setCursorPosition(ends.cursor);
    else
        Select(ends);
}
