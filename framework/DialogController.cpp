/*
 * Runs a modal dialog around a host window that exists only inside DoModal. The host is created
 * from the template, owned by the parent's host when there is a parent. It runs with this
 * controller receiving its events and is then released. UpdateData drives DoDataExchange through a
 * DataExchange, OnOK closes with IDOK only when reading succeeds, and a close or cancel ends with
 * IDCANCEL.
 */
#include "framework/DialogController.h"

#include <cassert>

#include "framework/DataExchange.h"

DialogController::DialogController(DialogContext context, int templateId, DialogController* parent)
    : m_context(std::move(context)), m_templateId(templateId), m_parent(parent) {}

DialogController::~DialogController() = default;

int DialogController::DoModal() {
    m_host = m_context.dialogs.CreateDialogHost(m_templateId, m_parent ? m_parent->m_host.get() : nullptr);
    // A host that cannot be created gives -1 without running anything.
    if (!m_host) return -1;
    const int result = m_host->RunModal(*this);
    // The host is released before returning, so Host() asserts once DoModal is over.
    m_host.reset();
    return result;
}

bool DialogController::UpdateData(bool saveAndValidate) {
    DataExchange exchange(Host(), m_context.messageBox, m_context.appName, saveAndValidate);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

bool DialogController::OnInitDialog() {
    UpdateData(false);
    return true;
}

void DialogController::OnCommand(int id, unsigned notification) {
    if (notification != BN_CLICKED) return;
    if (id == IDOK) OnOK();
    if (id == IDCANCEL) OnCancel();
}

void DialogController::OnTimer(unsigned) {}

// As in every dialog, closing the window is a cancel command.
void DialogController::OnClose() { OnCommand(IDCANCEL, BN_CLICKED); }

void DialogController::OnWindowPosChanging(WindowPosChange&) {}

void DialogController::OnMove() {}

void DialogController::DoDataExchange(DataExchange&) {}

void DialogController::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void DialogController::OnCancel() { EndDialog(IDCANCEL); }

void DialogController::EndDialog(int result) { Host().EndDialog(result); }

IDialogHost& DialogController::Host() {
    assert(m_host && "the dialog has no window outside DoModal");
    return *m_host;
}
