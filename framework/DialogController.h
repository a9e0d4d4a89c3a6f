#pragma once

#include <memory>
#include <string>

#include "platform/IDialogFactory.h"
#include "platform/IMessageBox.h"

class DataExchange;

// What every dialog of the program needs from around it.
struct DialogContext {
    IDialogFactory& dialogs;
    IMessageBox& messageBox;
    std::string appName;  // the caption of the data exchange's own boxes
};

// A dialog's controller: its window comes from a template, and the window's events arrive here. The defaults
// are a dialog's usual ones: IDOK reads the fields and ends the dialog, IDCANCEL and the close box end it.
class DialogController : public IDialogEvents {
public:
    // The window of parent owns this dialog's window; without a parent, the program's main window owns it.
    DialogController(DialogContext context, int templateId, DialogController* parent = nullptr);
    ~DialogController() override;
    DialogController(const DialogController&) = delete;
    DialogController& operator=(const DialogController&) = delete;

    // Makes the window, runs it until EndDialog and destroys it; returns EndDialog's result, or -1 when the
    // window could not be made.
    int DoModal();
    // Copies the fields into the controls (false) or the controls into the fields (true); false when a field
    // failed its check, after which the rest are not read.
    bool UpdateData(bool saveAndValidate = true);

    bool OnInitDialog() override;
    void OnCommand(int id, unsigned notification) override;
    void OnTimer(unsigned id) override;
    void OnClose() override;
    void OnWindowPosChanging(WindowPosChange& change) override;
    void OnMove() override;

protected:
    virtual void DoDataExchange(DataExchange& exchange);
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    // The window, while DoModal runs.
    IDialogHost& Host();
    const DialogContext& Context() const { return m_context; }

private:
    DialogContext m_context;
    int m_templateId;
    DialogController* m_parent;
    std::unique_ptr<IDialogHost> m_host;
};
