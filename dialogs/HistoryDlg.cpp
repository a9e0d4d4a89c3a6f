#include "dialogs/HistoryDlg.h"

#include <algorithm>
#include <vector>

#include "framework/DataExchange.h"
#include "resources/ResourceIds.h"

namespace {

// The width of one character in the horizontal extent.
constexpr int kExtentPerCharacter = 14;

}  // namespace

CHistoryDlg::CHistoryDlg(DialogContext context, IProfile& profile, DialogController* parent)
    : DialogController(std::move(context), IDD_HISTORY, parent), m_profile(profile) {}

void CHistoryDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Control(IDOK, m_btnOK);
    exchange.Control(IDC_HISTORY_LIST, m_listHistory);
}

bool CHistoryDlg::OnInitDialog() {
    DialogController::OnInitDialog();
    LoadOkKeyBitmaps(m_btnOK);
    FillList();
    Host().CenterWindow();
    return true;
}

// Each entry goes to the top, so the highest slot ends first; empty slots leave no gap.
void CHistoryDlg::FillList() {
    const std::vector<std::string> values = ReadHistorySlots(m_profile);
    std::size_t longest = 0;
    for (std::size_t slot = 0; slot < m_strEntries.size() && slot < values.size(); ++slot) {
        m_strEntries[slot] = values[slot];
        if (!values[slot].empty()) m_listHistory->InsertString(0, values[slot]);
        longest = std::max(longest, values[slot].size());
    }
    m_listHistory->SetHorizontalExtent(static_cast<int>(longest) * kExtentPerCharacter);
}

void CHistoryDlg::OnCommand(int id, unsigned notification) {
    if (id != IDC_HISTORY_LIST) {
        DialogController::OnCommand(id, notification);
        return;
    }
    if (notification == LBN_SELCHANGE) OnSelChangeList();
    if (notification == LBN_DBLCLK) OnDblClkList();
}

// What the list shows selected is what the caller gets: nothing when it shows no selection.
void CHistoryDlg::OnSelChangeList() {
    if (!TakeSelection()) m_strSelected.clear();
}

// A double click with nothing selected picks nothing and keeps the dialog open.
void CHistoryDlg::OnDblClkList() {
    if (TakeSelection()) OnOK();
}

bool CHistoryDlg::TakeSelection() {
    const int selected = m_listHistory->GetCurSel();
    if (selected < 0) return false;
    m_strSelected = m_listHistory->GetText(selected);
    return true;
}
