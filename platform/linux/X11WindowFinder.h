#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/IWindowFinder.h"

// Finds the top-level windows of an X11 display through xcb: the windows a window manager manages
// (_NET_CLIENT_LIST), or, without one, the root window's children from the top of the stack down. A window is
// minimised when WM_STATE says Iconic or _NET_WM_STATE holds _NET_WM_STATE_HIDDEN, shown when it is viewable,
// and hidden otherwise. Without a connection (no X11 display) it finds nothing.
class X11WindowFinder : public IWindowFinder {
public:
    // The connection stays the caller's; nullptr finds nothing.
    explicit X11WindowFinder(xcb_connection_t* connection);

    std::optional<int> FindWindowShowState(const std::string& title) override;

private:
    struct Atoms {
        xcb_atom_t clientList, netWmName, wmState, netWmState, netWmStateHidden;
    };

    const Atoms& KnownAtoms();
    std::vector<xcb_window_t> TopLevelWindows(xcb_window_t root);
    std::optional<xcb_window_t> FirstTitled(const std::vector<xcb_window_t>& windows,
                                            const std::string& title);
    int ShowState(xcb_window_t window);
    bool IsIconic(xcb_window_t window);
    std::vector<std::uint32_t> Cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);

    xcb_connection_t* m_connection;
    std::optional<Atoms> m_atoms;
};
