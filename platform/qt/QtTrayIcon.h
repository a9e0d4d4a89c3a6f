#pragma once

#include <QSystemTrayIcon>
#include <memory>

#include "platform/ITrayIcon.h"
#include "platform/qt/X11BlockedTrayPresses.h"
#include "platform/qt/X11TrayHostWatcher.h"

// The tray icon through the desktop's notification area (XEmbed or StatusNotifierItem). The icon itself is
// made on the first add: making one asks the desktop for its tray, which a program that never uses it need
// not wait for. A shown icon that the tray lost comes back by itself when the tray returns. Its clicks are
// reported while a modal window of the program is open too.
class QtTrayIcon : public ITrayIcon {
public:
    QtTrayIcon();

    void SetEvents(ITrayEvents* events) override;
    bool IsAvailable() const override;
    bool Add(unsigned iconId, const std::string& tip) override;
    void Remove() override;
    bool IsShown() const override;

private:
    void OnActivated(QSystemTrayIcon::ActivationReason reason);

    std::unique_ptr<QSystemTrayIcon> m_icon;
    ITrayEvents* m_events = nullptr;
    X11TrayHostWatcher m_hostWatcher;
    X11BlockedTrayPresses m_blockedPresses;
};
