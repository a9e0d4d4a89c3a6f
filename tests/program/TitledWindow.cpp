// Another program's window for the whole-program tests: shows one window with the title given as its first
// argument until the process is ended; a second argument "above" asks the window manager to keep it above
// ordinary windows.
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

// A window asks for its first state by the property before it is mapped.
void AskToStayAbove(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t above = Atom(connection, "_NET_WM_STATE_ABOVE");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 1, &above);
}

}  // namespace

int main(int argc, char** argv) {
    const bool above = argc == 3 && std::strcmp(argv[2], "above") == 0;
    if (argc != 2 && !above) return 2;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 320, 240, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(std::strlen(argv[1])), argv[1]);
    if (above) AskToStayAbove(connection, window);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    pause();
    xcb_disconnect(connection);
    return 0;
}
