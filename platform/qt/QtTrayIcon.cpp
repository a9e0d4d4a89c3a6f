#include "platform/qt/QtTrayIcon.h"

#include "platform/qt/Cp1252.h"

bool QtTrayIcon::Add(unsigned iconId, const std::string& tip) {
    if (!m_icon) m_icon = std::make_unique<QSystemTrayIcon>();
    m_icon->setIcon(QIcon(QStringLiteral(":/res/icons/%1.png").arg(iconId)));
    m_icon->setToolTip(ToQString(tip));
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
    m_icon->show();
    return m_icon->isVisible();
}

void QtTrayIcon::Remove() {
    if (m_icon) m_icon->hide();
}
