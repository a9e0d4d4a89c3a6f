#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

// Hears an X11 notification area announce itself when it starts (its MANAGER message on the root window,
// which a restarted tray sends too) and then calls back, after the announcement has been handled. Qt has no
// public signal for this. Without X11 it never calls back.
class X11TrayHostWatcher : public QObject, private QAbstractNativeEventFilter {
public:
    explicit X11TrayHostWatcher(std::function<void()> onTrayStarted);
    ~X11TrayHostWatcher() override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    std::function<void()> m_onTrayStarted;
    std::uint32_t m_managerAtom = 0;
    // The tray selection of each screen, "_NET_SYSTEM_TRAY_S<n>".
    std::vector<std::uint32_t> m_traySelections;
};
