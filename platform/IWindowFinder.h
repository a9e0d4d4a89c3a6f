#pragma once

#include <optional>
#include <string>

// The top-level windows of every program on the desktop.
class IWindowFinder {
public:
    virtual ~IWindowFinder() = default;

    // The show state of the first top-level window whose title is exactly title: SW_HIDE (not on the
    // screen), SW_SHOWMINIMIZED or SW_SHOWNORMAL (see IDialogHost.h); nothing when there is none.
    virtual std::optional<int> FindWindowShowState(const std::string& title) = 0;
};
