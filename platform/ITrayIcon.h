#pragma once

#include <string>

// The program's one icon in the desktop's notification area.
class ITrayIcon {
public:
    virtual ~ITrayIcon() = default;

    // Shows the icon with its tip; false when the desktop refused it (or has no notification area).
    virtual bool Add(unsigned iconId, const std::string& tip) = 0;
    // Removes the icon; nothing happens when it is not there.
    virtual void Remove() = 0;
};
