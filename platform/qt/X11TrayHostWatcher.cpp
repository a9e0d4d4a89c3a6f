/*
 * Watches X11 client messages for a notification area taking a screen's tray selection, and calls
 * back from the event loop once per such message. Atoms are interned once at construction; the
 * filter only compares numbers and never consumes an event.
 */
#include "platform/qt/X11TrayHostWatcher.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTimer>
#include <string>

#include "platform/linux/XcbAtoms.h"
#include "platform/qt/QtX11Connection.h"

X11TrayHostWatcher::X11TrayHostWatcher(std::function<void()> onTrayStarted)
    : m_onTrayStarted(std::move(onTrayStarted)) {
    xcb_connection_t* connection = QtX11Connection();
    // Without an X11 connection no filter is installed and the callback never runs.
    if (!connection) return;
    // MANAGER goes first, so atoms.front() is its atom and the rest follow screen numbers.
    std::vector<std::string> names{"MANAGER"};
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    for (int screen = 0; screen < screens; ++screen)
        names.push_back("_NET_SYSTEM_TRAY_S" + std::to_string(screen));
    const std::vector<xcb_atom_t> atoms = InternAtoms(connection, names);
    m_managerAtom = atoms.front();
    m_traySelections.assign(atoms.begin() + 1, atoms.end());
    qApp->installNativeEventFilter(this);
}

X11TrayHostWatcher::~X11TrayHostWatcher() {
    if (qApp) qApp->removeNativeEventFilter(this);
}

bool X11TrayHostWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The mask clears the bit marking an event sent by another client, as the announcement is.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    const auto* clientMessage = static_cast<const xcb_client_message_event_t*>(message);
    // In a MANAGER message the second 32-bit word holds the selection taken.
    if (clientMessage->type != m_managerAtom || clientMessage->format != 32) return false;
    for (const std::uint32_t selection : m_traySelections)
        if (clientMessage->data.data32[1] == selection) {
            // Qt learns of the new tray from the same message, after this filter.
            QTimer::singleShot(0, this, m_onTrayStarted);
            break;
        }
    return false;
}
