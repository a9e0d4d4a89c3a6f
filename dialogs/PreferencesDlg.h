#pragma once

#include <string>
#include <vector>

#include "framework/DialogController.h"
#include "framework/ISpeaker.h"
#include "framework/RolloverButton.h"
#include "platform/IComboBox.h"
#include "platform/IEdit.h"
#include "platform/IProfile.h"

// The preferences and conversions dialog. Its four check boxes mirror "Preferences" in the profile and are
// written only by OK; the main window applies them when the dialog has ended. Below them a typed number is
// converted by the chosen unit conversion, and "=" or Esc speaks the result through the main window.
class CPreferencesDlg : public DialogController {
public:
    // The input and the result are at most this long.
    static constexpr int kMaxChars = 8192;

    CPreferencesDlg(DialogContext context, IProfile& profile);

    bool OnInitDialog() override;
    // Routes the controls' notifications to the handlers below; IDCANCEL, the "=" button and Esc alike,
    // speaks instead of ending the dialog.
    void OnCommand(int id, unsigned notification) override;
    // The close box keeps the conversion but not the check boxes, and ends the dialog without speaking.
    void OnClose() override;

    // Shows the conversion of m_strInput by the chosen entry.
    void Convert();
    // The user changed the input: everything but digits and points goes, the caret stays with the text.
    void OnChangeInput();
    void OnSelChangeConversion();
    // Speaks "=" and the result, whatever "Speak On Input" says; the dialog stays open.
    void OnSpeakResult();
    // Each check box only updates its member; nothing is applied before OK.
    void OnClickedAlwaysOnTop();
    void OnClickedShowButtons();
    void OnClickedSpeakOnInput();
    void OnClickedCloseToTray();

    // The main window, which speaks the result; set before DoModal.
    ISpeaker* m_pMainDlg = nullptr;
    CRolloverButton m_btnOK;
    CRolloverButton m_btnSpeakResult;
    IEdit* m_editInput = nullptr;
    IComboBox* m_comboConversion = nullptr;
    int m_bAlwaysOnTop = 0;
    int m_bShowButtons = 0;
    int m_bSpeakOnInput = 0;
    std::string m_strInput;
    std::string m_strResult;
    int m_bCloseToTray = 0;

protected:
    void DoDataExchange(DataExchange& exchange) override;
    // Writes the four preferences and the conversion as the handlers left them, in one write, and ends the
    // dialog with IDOK.
    void OnOK() override;

private:
    void LoadFromProfile();
    // The selected entry, or -1 for none.
    int SelectedConversion() const;
    std::vector<ProfileWrite> ConversionState() const;

    IProfile& m_profile;
};
