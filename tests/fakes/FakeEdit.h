/*
 * Holds the field's text, selection and limit in public members that a test can read or set. The
 * user actions Type, Paste(text), Cut and Undo all change the text through ReplaceSelection, which
 * first saves the old text and selection as the single undo state. Each then sends EN_CHANGE
 * through Notify, which also counts it. SetWindowText, called by the program, changes the text
 * without a notification and drops the undo state. Copy and the IEdit Paste reach the clipboard
 * only when a string was passed to the constructor.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "platform/IDialogHost.h"
#include "platform/IEdit.h"

// A Windows edit field in memory: one undo step that undo toggles, a typing limit, change notifications for
// the user's own changes only. The user's actions are the methods below IEdit's. Copy and the program's
// paste use the clipboard text it is given, if any.
class FakeEdit : public IEdit {
public:
    explicit FakeEdit(std::function<void(unsigned)> notify = {}, std::string* clipboard = nullptr)
        : m_notify(std::move(notify)), m_clipboard(clipboard) {}

    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }
    std::string GetWindowText() const override { return text; }
    void SetWindowText(const std::string& newText) override {
        // Setting the same text does nothing, so the selection and the undo step survive. Any
        // other text puts the caret at the start and forgets the undo step.
        if (newText == text) return;
        text = newText;
        selection = {0, 0};
        m_undo.reset();
    }
    // SetSel with start above end stores a backwards selection, but callers always get it ordered:
    // {5, 2} reads as {2, 5}.
    Selection GetSel() const override {
        return {std::min(selection.start, selection.end), std::max(selection.start, selection.end)};
    }
    void SetSel(int start, int end) override {
        const int length = static_cast<int>(text.size());
        // An end of -1 means the end of the text, and both ends are then clamped to 0..length, so
        // SetSel(3, -1) on "hello" selects {3, 5}.
        if (end == -1) end = length;
        selection = {std::clamp(start, 0, length), std::clamp(end, 0, length)};
    }
    // A zero or negative limit restores the default limit instead of forbidding all typing.
    void LimitText(int maxChars) override { limit = maxChars > 0 ? maxChars : 0x7FFFFFFE; }
    void SetFocus() override {
        focused = true;
        Notify(EN_SETFOCUS);
    }
    void ScrollCaret() override {}
    void Copy() override {
        if (m_clipboard && SelectedLength() > 0)
            *m_clipboard = text.substr(static_cast<std::size_t>(GetSel().start),
                                       static_cast<std::size_t>(SelectedLength()));
    }
    void Paste() override {
        if (m_clipboard) Paste(*m_clipboard);
    }
    void SetKeyEvents(IEditKeyEvents* events) override { keyEvents = events; }

    void Type(const std::string& characters) {
        for (char c : characters) {
            // Once the field is full, every later character is skipped, because room never grows
            // inside the loop. Each accepted character is its own undo step and notification, so
            // only the last one can be undone.
            if (Room() < 1) continue;
            ReplaceSelection(std::string(1, c));
            Notify(EN_CHANGE);
        }
    }
    // A single-line field pastes the text before the first line break.
    void Paste(const std::string& clipboard) {
        // find_first_of gives npos when there is no line break, and substr then takes the whole
        // text; "ab\r\ncd" gives "ab".
        const std::string line = clipboard.substr(0, clipboard.find_first_of("\r\n"));
        const int room = Room();
        if (line.empty() || room <= 0) return;
        // The line is cut to the room left. With limit 5, text "abc" and "b" selected, room is 3,
        // so pasting "wxyz" gives "awxyc".
        ReplaceSelection(line.substr(0, static_cast<std::size_t>(room)));
        Notify(EN_CHANGE);
    }
    void Cut() {
        if (SelectedLength() == 0) return;
        ReplaceSelection("");
        Notify(EN_CHANGE);
    }
    void Undo() {
        // Undo swaps instead of restoring, so a second Undo brings the change back, and each one
        // notifies.
        if (!m_undo) return;
        std::swap(text, m_undo->text);
        std::swap(selection, m_undo->selection);
        Notify(EN_CHANGE);
    }
    void FocusAway() { focused = false; }

    std::string text;
    Selection selection;
    int limit = 0x7FFFFFFE;
    Rect placement;
    bool focused = false;
    int changeNotifications = 0;
    IEditKeyEvents* keyEvents = nullptr;

private:
    struct State {
        std::string text;
        Selection selection;
    };

    int SelectedLength() const { return GetSel().end - GetSel().start; }
    // The selection is replaced, so its characters count as room.
    int Room() const { return limit - (static_cast<int>(text.size()) - SelectedLength()); }
    void ReplaceSelection(const std::string& inserted) {
        // The state is saved before the replacement, so only the most recent user change can be
        // undone.
        m_undo = State{text, selection};
        const Selection range = GetSel();
        text.replace(static_cast<std::size_t>(range.start), static_cast<std::size_t>(range.end - range.start),
                     inserted);
        const int caret = range.start + static_cast<int>(inserted.size());
        selection = {caret, caret};
    }
    void Notify(unsigned notification) {
        // Only EN_CHANGE is counted; the EN_SETFOCUS from SetFocus reaches the callback uncounted.
        if (notification == EN_CHANGE) ++changeNotifications;
        if (m_notify) m_notify(notification);
    }

    std::function<void(unsigned)> m_notify;
    std::string* m_clipboard;
    std::optional<State> m_undo;
};
