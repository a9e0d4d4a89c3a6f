#pragma once

#include <xcb/xcb.h>

#include <QGuiApplication>

// Qt's own connection to the X11 display; nullptr before the application exists or on any other windowing
// system.
inline xcb_connection_t* QtX11Connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
