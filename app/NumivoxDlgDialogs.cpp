// The buttons that open the secondary dialogs: history, preferences and conversions, help.
#include "app/NumivoxDlg.h"
#include "dialogs/PreferencesDlg.h"
#include "speech/SoundTokens.h"

void CNumivoxDlg::OnClickedHistory() {
    SpeakIfEnabled(SOUND_HISTORY);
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
    m_editQuestion->SetFocus();
}
