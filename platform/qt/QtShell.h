#pragma once

#include "platform/IShell.h"

// Opens addresses through QDesktopServices, which starts the desktop's opener (xdg-open) with the address as
// its one argument.
class QtShell : public IShell {
public:
    bool OpenUrl(const std::string& url) override;
};
