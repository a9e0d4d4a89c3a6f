/*
 * Drives the newer-version dialog. The data exchange binds the text control and the "don't ask"
 * box, and OnInitDialog shows m_strText. A click on the box reads its tick into m_bDontAskAgain.
 * OK and Cancel both store m_strStamp when the box is ticked and then hand over to the base
 * handlers.
 */
#include "update/CheckVersionDlg.h"

#include "framework/DataExchange.h"
#include "resources/ResourceIds.h"
#include "update/CheckForNewVersion.h"

CCheckVersionDlg::CCheckVersionDlg(DialogContext context, IProfile& profile)
    : DialogController(std::move(context), IDD_CHECK_VERSION), m_profile(profile) {}

void CCheckVersionDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Control(IDC_VERSION_TEXT, m_staticText);
    exchange.Check(IDC_DONT_ASK_AGAIN, m_bDontAskAgain);
}

bool CCheckVersionDlg::OnInitDialog() {
    DialogController::OnInitDialog();
    // Skipped while m_staticText is null.
    if (m_staticText) m_staticText->SetWindowText(m_strText);
    return true;
}

void CCheckVersionDlg::OnCommand(int id, unsigned notification) {
    // Only a click on the box is handled here; every other command goes to the base.
    if (id == IDC_DONT_ASK_AGAIN && notification == BN_CLICKED) {
        OnClickedDontAsk();
        return;
    }
    DialogController::OnCommand(id, notification);
}

void CCheckVersionDlg::OnClickedDontAsk() { UpdateData(true); }

void CCheckVersionDlg::OnOK() {
    // Stored before the base handler runs.
    StoreStampIfAsked();
    DialogController::OnOK();
}

void CCheckVersionDlg::OnCancel() {
    StoreStampIfAsked();
    DialogController::OnCancel();
}

// CheckForNewVersion compares this entry with kThisBuildStamp and skips every check when they
// match.
void CCheckVersionDlg::StoreStampIfAsked() {
    if (m_bDontAskAgain)
        m_profile.WriteProfileString(kVersionNoCheckSection, kVersionNoCheckStampKey, m_strStamp);
}
