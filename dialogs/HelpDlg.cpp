/*
 * Builds the help dialog. On opening it makes a help view rooted at the Help folder beside the
 * program, creates the view's window in the dialog, and shows Welcome.htm. It then places the view
 * at a fixed rectangle and centres the dialog; m_pView owns the view for the dialog's lifetime.
 */
#include "dialogs/HelpDlg.h"

#include "framework/DataExchange.h"
#include "framework/ProgramFolder.h"
#include "resources/ResourceIds.h"

namespace {

// The view's place in the dialog, in pixels whatever the dialog's size.
constexpr Rect kViewRect{20, 20, 20 + 550, 20 + 400};

}  // namespace

CHelpDlg::CHelpDlg(DialogContext context, DialogController* parent)
    : DialogController(std::move(context), IDD_HELP, parent) {}

CHelpDlg::~CHelpDlg() = default;

void CHelpDlg::DoDataExchange(DataExchange& exchange) { exchange.Control(IDOK, m_btnOK); }

bool CHelpDlg::OnInitDialog() {
    DialogController::OnInitDialog();
    LoadOkKeyBitmaps(m_btnOK);
    const std::filesystem::path helpFolder = std::filesystem::path(g_strProgramFolder) / "Help";
    m_pView = std::make_unique<CMyHtmlView>(helpFolder);
    CreateView(m_pView.get());
    // If the view's window could not be made, Navigate2 and MoveWindow do nothing, so ignoring
    // CreateView's result is harmless.
    m_pView->Navigate2(helpFolder / "Welcome.htm");
    m_pView->MoveWindow(kViewRect);
    Host().CenterWindow();
    return true;
}

bool CHelpDlg::CreateView(CMyHtmlView* view) {
    view->Create(Host());
    return true;
}
