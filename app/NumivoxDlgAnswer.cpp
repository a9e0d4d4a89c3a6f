// The question field's changes: filtering, evaluating and showing the answer.
#include <string>
#include <utility>

#include "answer/AnswerFormat.h"
#include "answer/CharacterFilter.h"
#include "answer/QuestionFilter.h"
#include "app/NumivoxDlg.h"

namespace {

// The question shows 'x' for the '*' that the evaluator reads. Without a branch: on a long question a
// conditional store costs several microseconds per keystroke.
void ShowMultiplicationSigns(std::string& question) {
    for (char& c : question) c = c == '*' ? 'x' : c;
}

}  // namespace

void CNumivoxDlg::ComputeAnswer(bool bInserted) {
    IEdit::Selection selection = m_editQuestion->GetSel();
    if (bInserted) {
        UpdateData(false);
        UpdateData(true);
        m_editQuestion->SetSel(selection.start + 1, selection.start + 1);
        m_editQuestion->ScrollCaret();
        selection = m_editQuestion->GetSel();
    } else {
        UpdateData(true);
    }
    FilterQuestion(m_strQuestion, selection.start, selection.end);
    double value = 0.0;
    const int code = m_services.evaluate(m_strQuestion, &value);
    m_strAnswer = m_strQuestion.empty() ? "0" : FormatAnswer(code, value);
    ShowMultiplicationSigns(m_strQuestion);
    UpdateData(false);
    m_editQuestion->SetSel(selection.start, selection.end);
    m_editQuestion->ScrollCaret();
}

void CNumivoxDlg::InsertAtCaret(std::string text) {
    m_editQuestion->SetFocus();
    const IEdit::Selection selection = m_editQuestion->GetSel();
    if (!text.empty()) {
        m_strQuestion = m_strQuestion.substr(0, CharactersUpTo(selection.start, m_strQuestion)) + text +
                        m_strQuestion.substr(CharactersUpTo(selection.end, m_strQuestion));
    }
    ComputeAnswer(true);
}

void CNumivoxDlg::OnChangeQuestion() { ComputeAnswer(false); }

void CNumivoxDlg::OnChangeAnswer() {
    UpdateData(false);
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnSetFocusAnswer() { m_editQuestion->SetFocus(); }
