// Another program's window for the whole-program tests: shows one window with the title given as its argument
// until the process is ended.
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 320, 240, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(std::strlen(argv[1])), argv[1]);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    pause();
    xcb_disconnect(connection);
    return 0;
}
