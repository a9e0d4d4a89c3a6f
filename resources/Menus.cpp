/*
 * Holds the tray menu's items and finds a menu by its number through FindById.
 */
#include <array>

#include "resources/FindById.h"
#include "resources/Menu.h"
#include "resources/ResourceIds.h"

namespace {

// A function static built on the first call, so pointers that FindMenu returns stay valid for the
// rest of the program.
const std::array<MenuTemplate, 1>& Menus() {
    // Items appear in this order; the id 0 entries with empty text are the two separators.
    static const std::array<MenuTemplate, 1> menus{MenuTemplate{IDR_TRAY_MENU,
                                                                {
                                                                    {ID_TRAY_HELP, "Help..."},
                                                                    {0, ""},
                                                                    {ID_TRAY_OPEN, "Open Numivox"},
                                                                    {ID_TRAY_SHUTDOWN, "Shutdown Numivox"},
                                                                    {0, ""},
                                                                    {ID_TRAY_EXIT_MENU, "Exit this Menu"},
                                                                }}};
    return menus;
}

}  // namespace

// Any number other than IDR_TRAY_MENU gives nullptr.
const MenuTemplate* FindMenu(unsigned id) { return FindById(Menus(), id); }
