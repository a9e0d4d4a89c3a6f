/*
 * Interns the names in two passes, sending every request first and then collecting the replies, so
 * the result lines up with the names index for index.
 */
#include "platform/linux/XcbAtoms.h"

#include <cstdlib>

std::vector<xcb_atom_t> InternAtoms(xcb_connection_t* connection, const std::vector<std::string>& names) {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const std::string& name : names)
        cookies.push_back(xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()));
    std::vector<xcb_atom_t> atoms;
    for (const xcb_intern_atom_cookie_t cookie : cookies) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        atoms.push_back(reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE});
        std::free(reply);
    }
    return atoms;
}
