/*
 * Runs the preferences dialog. Opening it loads the four check boxes and the last conversion from
 * the profile and shows the converted result. After that, a table routes each control notification
 * to a small handler: editing the input filters it and reconverts, and changing the conversion
 * reconverts. OK stores the check boxes and the conversion state in one write, while the close box
 * stores only the conversion state and cancels.
 */
#include "dialogs/PreferencesDlg.h"

#include <array>

#include "answer/CharacterFilter.h"
#include "answer/Preferences.h"
#include "dialogs/UnitConversions.h"
#include "framework/DataExchange.h"
#include "framework/NotificationRoute.h"
#include "resources/ResourceIds.h"

namespace {

// The conversion the dialog last showed, kept in the "Preferences" section.
constexpr char kConvertTypeKey[] = "Convert Type";
constexpr char kConvertInKey[] = "Convert In";

// The input keeps what a plain number is made of; no sign and no exponent.
constexpr auto kIsNumberCharacter = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };

// IDCANCEL is the "=" button, and Esc sends it too.
constexpr auto kNotificationRoutes = std::to_array<NotificationRoute<CPreferencesDlg>>({
    {IDC_ALWAYS_ON_TOP, BN_CLICKED, &CPreferencesDlg::OnClickedAlwaysOnTop},
    {IDC_SHOW_BUTTONS, BN_CLICKED, &CPreferencesDlg::OnClickedShowButtons},
    {IDC_SPEAK_ON_INPUT, BN_CLICKED, &CPreferencesDlg::OnClickedSpeakOnInput},
    {IDC_CONVERT_INPUT, EN_CHANGE, &CPreferencesDlg::OnChangeInput},
    {IDC_CONVERSION, CBN_SELCHANGE, &CPreferencesDlg::OnSelChangeConversion},
    {IDCANCEL, BN_CLICKED, &CPreferencesDlg::OnSpeakResult},
    {IDC_CLOSE_TO_TRAY, BN_CLICKED, &CPreferencesDlg::OnClickedCloseToTray},
});

}  // namespace

CPreferencesDlg::CPreferencesDlg(DialogContext context, IProfile& profile)
    : DialogController(std::move(context), IDD_PREFERENCES), m_profile(profile) {}

void CPreferencesDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Control(IDOK, m_btnOK);
    exchange.Control(IDCANCEL, m_btnSpeakResult);
    exchange.Control(IDC_CONVERT_INPUT, m_editInput);
    exchange.Control(IDC_CONVERSION, m_comboConversion);
    exchange.Check(IDC_ALWAYS_ON_TOP, m_bAlwaysOnTop);
    exchange.Check(IDC_SHOW_BUTTONS, m_bShowButtons);
    exchange.Check(IDC_SPEAK_ON_INPUT, m_bSpeakOnInput);
    exchange.Text(IDC_CONVERT_INPUT, m_strInput);
    exchange.MaxChars(m_strInput, kMaxChars);
    exchange.Text(IDC_CONVERT_RESULT, m_strResult);
    exchange.MaxChars(m_strResult, kMaxChars);
    exchange.Check(IDC_CLOSE_TO_TRAY, m_bCloseToTray);
}

bool CPreferencesDlg::OnInitDialog() {
    DialogController::OnInitDialog();
    m_btnSpeakResult.LoadBitmaps(IDB_SPEAK_ANSWER, 50, 30, kBitmapMaskColour);
    LoadOkKeyBitmaps(m_btnOK);
    // Runs before Convert so the first result uses the stored input and type; if the combo is not
    // bound yet, its selection stays unset and reads as -1.
    LoadFromProfile();
    // The stored input is shown as stored: only the user's changes are filtered.
    Convert();
    UpdateData(false);
    Host().CenterWindow();
    return true;
}

void CPreferencesDlg::LoadFromProfile() {
    m_bShowButtons = ReadPreference(m_profile, kShowCalculatorButtons);
    m_bSpeakOnInput = ReadPreference(m_profile, kSpeakOnInput);
    m_bAlwaysOnTop = ReadPreference(m_profile, kAlwaysOnTop);
    m_bCloseToTray = ReadPreference(m_profile, kCloseToTrayIcon);
    if (m_comboConversion)
        m_comboConversion->SetCurSel(m_profile.GetProfileInt(kPreferencesSection, kConvertTypeKey, 0));
    m_strInput = m_profile.GetProfileString(kPreferencesSection, kConvertInKey, "1");
}

void CPreferencesDlg::OnCommand(int id, unsigned notification) {
    // Notifications the table does not claim, IDOK among them, fall through to the base handling.
    if (RouteNotification(*this, kNotificationRoutes, id, notification)) return;
    DialogController::OnCommand(id, notification);
}

void CPreferencesDlg::Convert() {
    // An empty input gives an empty result; index -1 passes the number through, reformatted to at
    // most six decimals.
    m_strResult = ConvertValue(m_strInput, SelectedConversion());
    UpdateData(false);
}

void CPreferencesDlg::OnChangeInput() {
    // The selection is taken before the text is read, so it can travel through FilterCharacters
    // with the text and be put back after the write.
    IEdit::Selection selection = m_editInput->GetSel();
    UpdateData(true);
    FilterCharacters(m_strInput, selection.start, selection.end, kIsNumberCharacter);
    // The program's own write raises no change, so this handler does not run again.
    UpdateData(false);
    // The write replaces the control's text, so the saved selection is set again and scrolled into
    // view.
    m_editInput->SetSel(selection.start, selection.end);
    m_editInput->ScrollCaret();
    Convert();
}

void CPreferencesDlg::OnSelChangeConversion() { Convert(); }

void CPreferencesDlg::OnSpeakResult() {
    // With no main window set, the button does nothing.
    if (m_pMainDlg) m_pMainDlg->Speak("=" + m_strResult);
}

void CPreferencesDlg::OnClickedAlwaysOnTop() { UpdateData(true); }

void CPreferencesDlg::OnClickedShowButtons() { UpdateData(true); }

void CPreferencesDlg::OnClickedSpeakOnInput() { UpdateData(true); }

void CPreferencesDlg::OnClickedCloseToTray() { UpdateData(true); }

void CPreferencesDlg::OnOK() {
    // Each flag is written as the decimal text of its int member, so a ticked box holding 1 is
    // stored as "1".
    std::vector<ProfileWrite> writes = {
        {kPreferencesSection, kShowCalculatorButtons.key, std::to_string(m_bShowButtons)},
        {kPreferencesSection, kSpeakOnInput.key, std::to_string(m_bSpeakOnInput)},
        {kPreferencesSection, kAlwaysOnTop.key, std::to_string(m_bAlwaysOnTop)},
        {kPreferencesSection, kCloseToTrayIcon.key, std::to_string(m_bCloseToTray)},
    };
    // Appending the conversion state makes all six values one WriteProfileStrings call.
    for (ProfileWrite& write : ConversionState()) writes.push_back(std::move(write));
    m_profile.WriteProfileStrings(writes);
    DialogController::OnOK();
}

void CPreferencesDlg::OnClose() {
    // The close box keeps the conversion type and input, then ends as a cancel rather than OK.
    m_profile.WriteProfileStrings(ConversionState());
    DialogController::OnCancel();
}

int CPreferencesDlg::SelectedConversion() const {
    return m_comboConversion ? m_comboConversion->GetCurSel() : -1;
}

std::vector<ProfileWrite> CPreferencesDlg::ConversionState() const {
    // The type is stored as decimal text, -1 when nothing is selected; LoadFromProfile reads it
    // back as an int.
    return {{kPreferencesSection, kConvertTypeKey, std::to_string(SelectedConversion())},
            {kPreferencesSection, kConvertInKey, m_strInput}};
}
