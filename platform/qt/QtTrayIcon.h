#pragma once

#include <QSystemTrayIcon>

#include "platform/ITrayIcon.h"

// The tray icon through the desktop's notification area (XEmbed or StatusNotifierItem).
class QtTrayIcon : public ITrayIcon {
public:
    bool Add(unsigned iconId, const std::string& tip) override;
    void Remove() override;

private:
    QSystemTrayIcon m_icon;
};
