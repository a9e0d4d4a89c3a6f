/*
 * Shows the tray note as a modal dialog on a temporary that ends with the call.
 */
#include "dialogs/HelpMsg.h"

#include "resources/ResourceIds.h"

CHelpMsg::CHelpMsg(DialogContext context, DialogController* parent)
    : DialogController(std::move(context), IDD_HELP_MSG, parent) {}

void ShowTrayNote(const DialogContext& context) { CHelpMsg(context).DoModal(); }
