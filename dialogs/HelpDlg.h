#pragma once

#include <memory>

#include "dialogs/MyHtmlView.h"
#include "framework/DialogController.h"
#include "framework/RolloverButton.h"

// Shows the help pages in Help/ beside the program, starting at Welcome.htm at every opening.
class CHelpDlg : public DialogController {
public:
    explicit CHelpDlg(DialogContext context, DialogController* parent = nullptr);
    ~CHelpDlg() override;

    bool OnInitDialog() override;
    // Makes the view's window in the dialog; true whether or not that worked, as nothing depends on it.
    virtual bool CreateView(CMyHtmlView* view);

    std::unique_ptr<CMyHtmlView> m_pView;
    CRolloverButton m_btnOK;

protected:
    void DoDataExchange(DataExchange& exchange) override;
};
