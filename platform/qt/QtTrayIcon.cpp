/*
 * Shows the tray icon through QSystemTrayIcon and turns clicks into the mouse messages that
 * ITrayEvents takes. Clicks come from the icon's activated signal and from the presses that
 * X11BlockedTrayPresses catches under a modal window, and both meet in OnActivated. A tray that
 * starts is reported as OnTaskbarCreated.
 */
#include "platform/qt/QtTrayIcon.h"

#include "platform/qt/Cp1252.h"
#include "platform/qt/ResourcePaths.h"

QtTrayIcon::QtTrayIcon()
    : m_hostWatcher([this] {
          // Runs after Qt has handled the tray's announcement; nothing is reported while no tray
          // is available.
          if (m_events && IsAvailable()) m_events->OnTaskbarCreated();
      }),
      m_blockedPresses([this](QSystemTrayIcon::ActivationReason reason) { OnActivated(reason); }) {}

void QtTrayIcon::SetEvents(ITrayEvents* events) { m_events = events; }

bool QtTrayIcon::IsAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool QtTrayIcon::Add(unsigned iconId, const std::string& tip) {
    if (!m_icon) {
        m_icon = std::make_unique<QSystemTrayIcon>();
        QObject::connect(m_icon.get(), &QSystemTrayIcon::activated,
                         [this](QSystemTrayIcon::ActivationReason reason) { OnActivated(reason); });
    }
    m_icon->setIcon(QIcon(IconResource(iconId)));
    m_icon->setToolTip(ToQString(tip));
    // Icon and tip are set even without a tray; Add then returns false and shows nothing.
    if (!IsAvailable()) return false;
    m_icon->show();
    return m_icon->isVisible();
}

void QtTrayIcon::Remove() {
    if (m_icon) m_icon->hide();
}

bool QtTrayIcon::IsShown() const { return m_icon && m_icon->isVisible() && IsAvailable(); }

// An XEmbed tray reports a press of the left button as Trigger, its double click as DoubleClick and a press
// of the right button as Context.
void QtTrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason) {
    if (!m_events) return;
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            m_events->OnTrayNotify(WM_LBUTTONDOWN);
            break;
        case QSystemTrayIcon::DoubleClick:
            m_events->OnTrayNotify(WM_LBUTTONDBLCLK);
            break;
        case QSystemTrayIcon::Context:
            m_events->OnTrayNotify(WM_RBUTTONDOWN);
            break;
        // MiddleClick and other reasons reach no event.
        default:
            break;
    }
}
