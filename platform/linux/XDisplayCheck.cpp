/*
 * Tries to reach the display that DISPLAY names and keeps a user-facing message when it cannot; an
 * empty or unset value fails without connecting.
 */
#include "platform/linux/XDisplayCheck.h"

#include <xcb/xcb.h>

XDisplayCheck::XDisplayCheck(const char* display) {
    if (display == nullptr || *display == '\0') {
        m_problem =
            "no X display: DISPLAY is not set. Start Numivox from an X11 or XWayland desktop session, or set "
            "DISPLAY to a running X server (for example DISPLAY=:0).";
        return;
    }
    m_connection = xcb_connect(display, nullptr);
    // xcb_connect returns a connection object even on failure, so the error flag, not a null
    // pointer, tells success.
    if (xcb_connection_has_error(m_connection) == 0) return;
    m_problem = std::string("cannot open the X display \"") + display +
                "\" named by DISPLAY. Check that its X server (or XWayland) runs and lets you in, or set "
                "DISPLAY to the display of your desktop session.";
}

XDisplayCheck::~XDisplayCheck() {
    // A failed connection is still an object and is freed here too.
    if (m_connection != nullptr) xcb_disconnect(m_connection);
}
