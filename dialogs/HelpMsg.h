#pragma once

#include "framework/DialogController.h"

// The note, shown at the first close of an install run, that the window now goes to the tray.
class CHelpMsg : public DialogController {
public:
    explicit CHelpMsg(DialogContext context, DialogController* parent = nullptr);
};

// Shows the tray note until the user closes it.
void ShowTrayNote(const DialogContext& context);
