#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>

#include "platform/IEdit.h"

// A single-line edit that keeps the Windows edit rules: see IEdit. Without the focus it shows no selection
// and reports none to screen readers, as a Windows edit hides its own; the focus brings it back.
class QtEdit : public QLineEdit, public IEdit {
    Q_OBJECT

public:
    // notify receives EN_CHANGE for the user's changes and EN_SETFOCUS.
    QtEdit(QWidget* parent, std::function<void(unsigned)> notify);

    Rect GetPlacement() const override;
    void SetPlacement(const Rect& rect) override;
    std::string GetWindowText() const override;
    void SetWindowText(const std::string& text) override;
    Selection GetSel() const override;
    void SetSel(int start, int end) override;
    void LimitText(int maxChars) override;
    void SetFocus() override;
    void ScrollCaret() override;
    void Copy() override;
    void Paste() override;
    void SetKeyEvents(IEditKeyEvents* events) override;

    // Replaces the characters from start to end as the user's typing would, within the typing limit; a
    // read-only field stays as it is.
    void ReplaceText(int start, int end, const QString& replacement);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Where a selection was begun and where the caret is: the caret may stand at either end.
    struct SelectionEnds {
        int anchor;
        int cursor;
    };

    // The selection as the widget shows it, both ends at the caret where nothing is selected.
    SelectionEnds ShownEnds() const;
    void Select(SelectionEnds ends);
    void HideSelection();
    void ShowHiddenSelection();
    void TakeKey(QKeyEvent* event);
    qsizetype Room() const;
    // Replaces the selection with as much of the text's first line as the limit leaves room for, as a
    // single-line Windows edit pastes.
    void PasteWithinLimit(const QString& text);
    void EndUndoStep();

    std::function<void(unsigned)> m_notify;
    IEditKeyEvents* m_keyEvents = nullptr;
    int m_limit;
    std::optional<SelectionEnds> m_hiddenSelection;
};
