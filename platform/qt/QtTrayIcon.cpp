#include "platform/qt/QtTrayIcon.h"

#include "platform/qt/Cp1252.h"
#include "platform/qt/ResourcePaths.h"

bool QtTrayIcon::Add(unsigned iconId, const std::string& tip) {
    if (!m_icon) m_icon = std::make_unique<QSystemTrayIcon>();
    m_icon->setIcon(QIcon(IconResource(iconId)));
    m_icon->setToolTip(ToQString(tip));
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
    m_icon->show();
    return m_icon->isVisible();
}

void QtTrayIcon::Remove() {
    if (m_icon) m_icon->hide();
}
