#pragma once

#include <string>

#include "framework/DialogController.h"
#include "platform/IProfile.h"
#include "platform/IStatic.h"

// The newer-version dialog: the server's text, "Yes" or "No" to the download, and "Please don't ask me
// again", which on either answer stores m_strStamp so that this build stops checking.
class CCheckVersionDlg : public DialogController {
public:
    CCheckVersionDlg(DialogContext context, IProfile& profile);

    bool OnInitDialog() override;
    void OnCommand(int id, unsigned notification) override;
    void OnClickedDontAsk();

    std::string m_strStamp;  // stored when the box is ticked
    std::string m_strText;   // the version file's text, shown as it is
    IStatic* m_staticText = nullptr;
    int m_bDontAskAgain = 0;

protected:
    void DoDataExchange(DataExchange& exchange) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void StoreStampIfAsked();

    IProfile& m_profile;
};
