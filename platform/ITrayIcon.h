#pragma once

#include <string>

// The mouse messages that the tray icon reports, with the values its handler tests.
enum : unsigned {
    WM_LBUTTONDOWN = 0x201,
    WM_LBUTTONDBLCLK = 0x203,
    WM_RBUTTONDOWN = 0x204,
    WM_RBUTTONDBLCLK = 0x206,
};

// What the tray icon reports to the main window, on the user-interface thread.
class ITrayEvents {
public:
    virtual ~ITrayEvents() = default;

    // A mouse message over the icon; a double click arrives as a button-down followed by a double click.
    virtual void OnTrayNotify(unsigned mouseMessage) = 0;
    // A notification area has (re)started, holding no icon of ours yet.
    virtual void OnTaskbarCreated() = 0;
};

// The program's one icon in the desktop's notification area.
class ITrayIcon {
public:
    virtual ~ITrayIcon() = default;

    // From now on the icon and the notification area report to events; nullptr stops the reports.
    virtual void SetEvents(ITrayEvents* events) = 0;
    // The desktop has a notification area now.
    virtual bool IsAvailable() const = 0;
    // Shows the icon with its tip; false when the desktop refused it (or has no notification area).
    virtual bool Add(unsigned iconId, const std::string& tip) = 0;
    // Removes the icon; nothing happens when it is not there.
    virtual void Remove() = 0;
    // The icon is in the notification area now, where the user can click it.
    virtual bool IsShown() const = 0;
};
