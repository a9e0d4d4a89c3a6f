#pragma once

#include <filesystem>

// The settings profile of the program whose executable is given (take it from /proc/self/exe, never from
// argv[0]): the executable's file name without its extension, followed by ".INI", in the user's own
// folder. The folder is $NUMIVOX_CONFIG_DIR when that is set (tests point it at a temporary folder), else
// $XDG_CONFIG_HOME/numivox, else ~/.config/numivox.
std::filesystem::path DefaultProfilePath(const std::filesystem::path& executable);
