// The keypad, the editing actions, the equals key and the speech they start.
#include <string>
#include <utility>

#include "answer/History.h"
#include "app/NumivoxDlg.h"
#include "speech/SoundTokens.h"

// Inserting comes before the key sound, so the fields already show the new question and answer
// when the sound starts.
void CNumivoxDlg::PressKey(const char* text, int keySound) {
    InsertAtCaret(text);
    SpeakIfEnabled(keySound);
}

void CNumivoxDlg::OnClickedDigit0() { PressKey("0", SOUND_0_STOP); }
void CNumivoxDlg::OnClickedDigit1() { PressKey("1", SOUND_1_STOP); }
void CNumivoxDlg::OnClickedDigit2() { PressKey("2", SOUND_2_STOP); }
void CNumivoxDlg::OnClickedDigit3() { PressKey("3", SOUND_3_STOP); }
void CNumivoxDlg::OnClickedDigit4() { PressKey("4", SOUND_4_STOP); }
void CNumivoxDlg::OnClickedDigit5() { PressKey("5", SOUND_5_STOP); }
void CNumivoxDlg::OnClickedDigit6() { PressKey("6", SOUND_6_STOP); }
void CNumivoxDlg::OnClickedDigit7() { PressKey("7", SOUND_7_STOP); }
void CNumivoxDlg::OnClickedDigit8() { PressKey("8", SOUND_8_STOP); }
void CNumivoxDlg::OnClickedDigit9() { PressKey("9", SOUND_9_STOP); }
void CNumivoxDlg::OnClickedPoint() { PressKey(".", SOUND_POINT); }
void CNumivoxDlg::OnClickedOpenBracket() { PressKey("(", SOUND_OPEN_BRACKET); }
void CNumivoxDlg::OnClickedCloseBracket() { PressKey(")", SOUND_CLOSE_BRACKET); }
void CNumivoxDlg::OnClickedPlus() { PressKey("+", SOUND_PLUS); }
void CNumivoxDlg::OnClickedMinus() { PressKey("-", SOUND_MINUS); }
// Inserts 'x', the sign the question shows; ComputeAnswer writes 'x' back for every '*' after
// evaluating.
void CNumivoxDlg::OnClickedMultiply() { PressKey("x", SOUND_MULTIPLY); }
void CNumivoxDlg::OnClickedDivide() { PressKey("/", SOUND_DIVIDE); }

// Each repeats its single click in full, so a double click on 7 puts "77" at the caret and plays
// the key sound twice.
void CNumivoxDlg::OnDoubleClickedDigit0() { OnClickedDigit0(); }
void CNumivoxDlg::OnDoubleClickedDigit1() { OnClickedDigit1(); }
void CNumivoxDlg::OnDoubleClickedDigit2() { OnClickedDigit2(); }
void CNumivoxDlg::OnDoubleClickedDigit3() { OnClickedDigit3(); }
void CNumivoxDlg::OnDoubleClickedDigit4() { OnClickedDigit4(); }
void CNumivoxDlg::OnDoubleClickedDigit5() { OnClickedDigit5(); }
void CNumivoxDlg::OnDoubleClickedDigit6() { OnClickedDigit6(); }
void CNumivoxDlg::OnDoubleClickedDigit7() { OnClickedDigit7(); }
void CNumivoxDlg::OnDoubleClickedDigit8() { OnClickedDigit8(); }
void CNumivoxDlg::OnDoubleClickedDigit9() { OnClickedDigit9(); }
void CNumivoxDlg::OnDoubleClickedOpenBracket() { OnClickedOpenBracket(); }
void CNumivoxDlg::OnDoubleClickedCloseBracket() { OnClickedCloseBracket(); }

void CNumivoxDlg::OnClickedClear() {
    ClearFields();
    SpeakIfEnabled(SOUND_CLEAR);
}

// Clearing writes the fields directly: nothing is computed.
void CNumivoxDlg::ClearFields() {
    m_strQuestion.clear();
    m_strAnswer = "0";
    UpdateData(false);
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnClickedCopyQuestion() {
    SpeakIfEnabled(SOUND_COPY_Q);
    CopyWholeField(*m_editQuestion, m_strQuestion);
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnClickedCopyAnswer() {
    SpeakIfEnabled(SOUND_COPY_A);
    CopyWholeField(*m_editAnswer, m_strAnswer);
    m_editQuestion->SetFocus();
}

// The selection runs from 0 to text's length, so text must match what the field shows; afterwards
// the kept selection is restored and scrolled into view.
void CNumivoxDlg::CopyWholeField(IEdit& field, const std::string& text) {
    const IEdit::Selection kept = field.GetSel();
    field.SetSel(0, static_cast<int>(text.size()));
    field.ScrollCaret();
    field.Copy();
    field.SetSel(kept.start, kept.end);
    field.ScrollCaret();
}

// The field's paste raises the change that filters the question and computes the answer.
void CNumivoxDlg::OnClickedPasteQuestion() {
    SpeakIfEnabled(SOUND_PASTE_TO_Q);
    m_editQuestion->Paste();
    // The caret goes to m_strQuestion's length, so the member must already hold the pasted text
    // when this runs.
    PutCaretAtEndOfQuestion();
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnClickedPasteAnswer() {
    SpeakIfEnabled(SOUND_PASTE_A_TO_Q);
    // The member and UpdateData(false) put the answer straight into the field, bypassing
    // FilterQuestion; the caret then goes to its end.
    m_strQuestion = m_strAnswer;
    UpdateData(false);
    PutCaretAtEndOfQuestion();
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::PutCaretAtEndOfQuestion() {
    const int end = static_cast<int>(m_strQuestion.size());
    m_editQuestion->SetSel(end, end);
    m_editQuestion->ScrollCaret();
}

void CNumivoxDlg::OnClickedSpeakQuestion() {
    // Speaks the member, the question as last shown with 'x' for multiplication, not a fresh read
    // of the field.
    Speak(m_strQuestion);
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnOK() {
    Speak("=" + m_strAnswer);
    m_editQuestion->SetFocus();
    // Selecting 0 to the question's length is what lets InsertAtCaret overwrite the whole question
    // on the next key.
    m_editQuestion->SetSel(0, static_cast<int>(m_strQuestion.size()));
    m_editQuestion->ScrollCaret();
    // After Clear the question is empty and the answer "0", so nothing is recorded; so is any
    // question whose answer shows as "0".
    if (!m_strQuestion.empty() && m_strAnswer != "0")
        AppendQuestionToHistory(m_services.profile, m_strQuestion);
}

void CNumivoxDlg::OnCancel() {}

// These forwarders dereference m_speech unchecked, so they must not run before the window has made
// it.
void CNumivoxDlg::Speak(std::string text) { m_speech->Speak(std::move(text)); }

int CNumivoxDlg::NextSpeechToken() { return m_speech->NextSpeechToken(); }

void CNumivoxDlg::PlaySoundToken(int token, bool bContinue) { m_speech->PlaySoundToken(token, bContinue); }

void CNumivoxDlg::SpeakIfEnabled(int token) { m_speech->SpeakIfEnabled(token, m_bSpeakOnInput != 0); }
