#pragma once

#include <array>
#include <string>

#include "answer/History.h"
#include "framework/DialogController.h"
#include "framework/RolloverButton.h"
#include "platform/IProfile.h"

// Lists the questions of the history, the highest slot first, and hands back the one the user picked last.
// It reads the history once, when it opens, and never writes it.
class CHistoryDlg : public DialogController {
public:
    CHistoryDlg(DialogContext context, IProfile& profile, DialogController* parent = nullptr);

    bool OnInitDialog() override;
    void OnCommand(int id, unsigned notification) override;

    // The entry selected last, however the dialog ended; empty when none was picked.
    std::string m_strSelected;
    std::array<std::string, MAX_HISTORY_ENTRIES> m_strEntries;
    CRolloverButton m_btnOK;
    IListBox* m_listHistory = nullptr;

protected:
    void DoDataExchange(DataExchange& exchange) override;

private:
    void FillList();
    void OnSelChangeList();
    void OnDblClkList();
    // Takes the selected item's text; false, changing nothing, when no item is selected.
    bool TakeSelection();

    IProfile& m_profile;
};
