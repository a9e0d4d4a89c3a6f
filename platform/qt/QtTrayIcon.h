#pragma once

#include <QSystemTrayIcon>
#include <memory>

#include "platform/ITrayIcon.h"

// The tray icon through the desktop's notification area (XEmbed or StatusNotifierItem). It is made on the
// first add: making one asks the desktop for its tray, which a program that never uses it need not wait for.
class QtTrayIcon : public ITrayIcon {
public:
    bool Add(unsigned iconId, const std::string& tip) override;
    void Remove() override;

private:
    std::unique_ptr<QSystemTrayIcon> m_icon;
};
