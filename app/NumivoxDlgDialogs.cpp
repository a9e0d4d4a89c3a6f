// The buttons that open the secondary dialogs: history, preferences and conversions, help.
#include "app/NumivoxDlg.h"
#include "speech/SoundTokens.h"

void CNumivoxDlg::OnClickedHistory() {
    SpeakIfEnabled(SOUND_HISTORY);
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnClickedPreferences() {
    SpeakIfEnabled(SOUND_PREF_CONV);
    ApplyPreferences();
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnClickedHelp() {
    SpeakIfEnabled(SOUND_HELP);
    m_editQuestion->SetFocus();
}
