#pragma once

#include <xcb/xcb.h>

#include <string>
#include <vector>

// The atoms of names, in their order: all are asked for before the first answer is awaited, so that the
// display answers them in one round trip. A name the display did not answer for gets XCB_ATOM_NONE.
std::vector<xcb_atom_t> InternAtoms(xcb_connection_t* connection, const std::vector<std::string>& names);
