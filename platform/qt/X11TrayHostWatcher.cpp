#include "platform/qt/X11TrayHostWatcher.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <string>

namespace {

xcb_intern_atom_cookie_t AskForAtom(xcb_connection_t* connection, const std::string& name) {
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str());
}

std::uint32_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const std::uint32_t atom = reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

X11TrayHostWatcher::X11TrayHostWatcher(std::function<void()> onTrayStarted)
    : m_onTrayStarted(std::move(onTrayStarted)) {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) return;
    xcb_connection_t* connection = x11->connection();
    const auto manager = AskForAtom(connection, "MANAGER");
    std::vector<xcb_intern_atom_cookie_t> selections;
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    for (int screen = 0; screen < screens; ++screen)
        selections.push_back(AskForAtom(connection, "_NET_SYSTEM_TRAY_S" + std::to_string(screen)));
    m_managerAtom = AtomOf(connection, manager);
    for (const auto cookie : selections) m_traySelections.push_back(AtomOf(connection, cookie));
    qApp->installNativeEventFilter(this);
}

X11TrayHostWatcher::~X11TrayHostWatcher() {
    if (qApp) qApp->removeNativeEventFilter(this);
}

bool X11TrayHostWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    const auto* clientMessage = static_cast<const xcb_client_message_event_t*>(message);
    if (clientMessage->type != m_managerAtom || clientMessage->format != 32) return false;
    for (const std::uint32_t selection : m_traySelections)
        if (clientMessage->data.data32[1] == selection) {
            // Qt learns of the new tray from the same message, after this filter.
            QTimer::singleShot(0, this, m_onTrayStarted);
            break;
        }
    return false;
}
