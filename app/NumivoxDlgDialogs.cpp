// The buttons that open the secondary dialogs: history, preferences and conversions, help.
#include "app/NumivoxDlg.h"
#include "dialogs/HelpDlg.h"
#include "dialogs/HistoryDlg.h"
#include "dialogs/PreferencesDlg.h"
#include "speech/SoundTokens.h"

// An entry picked in the history becomes the question, with its answer computed but not spoken, however the
// dialog was left.
void CNumivoxDlg::OnClickedHistory() {
    SpeakIfEnabled(SOUND_HISTORY);
    CHistoryDlg history(Context(), m_services.profile);
    history.DoModal();
    if (!history.m_strSelected.empty()) {
        ClearFields();
        m_strQuestion = history.m_strSelected;
        UpdateData(false);
        ComputeAnswer(false);
        PutCaretAtEndOfQuestion();
    }
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnClickedPreferences() {
    SpeakIfEnabled(SOUND_PREF_CONV);
    CPreferencesDlg dialog(Context(), m_services.profile);
    dialog.m_pMainDlg = this;
    dialog.DoModal();
    // The dialog hands its preferences over through the profile, however it ended.
    ApplyPreferences();
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnClickedHelp() {
    SpeakIfEnabled(SOUND_HELP);
    CHelpDlg(Context()).DoModal();
    m_editQuestion->SetFocus();
}
