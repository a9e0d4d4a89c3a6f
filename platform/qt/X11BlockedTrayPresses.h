#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSystemTrayIcon>
#include <cstdint>
#include <functional>

// While a modal window of the program is open, Qt drops every press on the program's other windows, the
// XEmbed tray icon's too; yet the icon is where the user looks for the program. This hears those presses on
// the icon and calls back with what the icon would have reported, after Qt has handled the press, so that
// the program's latest user action, which the window manager asks of an activation, is this one. A
// StatusNotifierItem icon reports its clicks through D-Bus, unblocked, and without X11 nothing calls back.
class X11BlockedTrayPresses : public QObject, private QAbstractNativeEventFilter {
public:
    explicit X11BlockedTrayPresses(std::function<void(QSystemTrayIcon::ActivationReason)> onPress);
    ~X11BlockedTrayPresses() override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    std::function<void(QSystemTrayIcon::ActivationReason)> m_onPress;
    // Qt takes the mouse through XInput 2 where the display has it, else as core events.
    std::uint8_t m_xinputOpcode = 0;
    std::uint32_t m_lastPressTime = 0;
};
