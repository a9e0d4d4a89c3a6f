#pragma once

#include <string>
#include <vector>

// A menu resource: one pop-up of commands; an item with id 0 is a separator.
struct MenuItem {
    unsigned id;
    std::string text;
};

struct MenuTemplate {
    unsigned id;
    std::vector<MenuItem> popup;
};

// The menu with this id, or nullptr.
const MenuTemplate* FindMenu(unsigned id);
