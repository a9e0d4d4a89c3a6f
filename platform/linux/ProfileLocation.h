#pragma once

#include <filesystem>

// The folder of the user's settings, always absolute: $NUMIVOX_CONFIG_DIR when that is set (tests point it
// at a temporary folder), else $XDG_CONFIG_HOME/numivox, else ~/.config/numivox; a relative value counts as
// unset, as it would move with the program's current folder. The empty path when none of them gives an
// absolute folder (no HOME and no home in the password database).
std::filesystem::path DefaultProfileFolder();

// The settings profile of the program whose executable is given (take it from /proc/self/exe, never from
// argv[0]): the executable's file name without its extension, followed by ".INI", in folder (a caller that
// has DefaultProfileFolder() already passes it); the empty path when that is empty.
std::filesystem::path DefaultProfilePath(const std::filesystem::path& executable,
                                         const std::filesystem::path& folder = DefaultProfileFolder());
