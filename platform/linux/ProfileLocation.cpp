/*
 * Chooses the folder of the settings file and names the file after the executable.
 */
#include "platform/linux/ProfileLocation.h"

#include <string>

#include "platform/linux/Environment.h"

namespace fs = std::filesystem;

fs::path DefaultProfileFolder() {
    // Tried in order: NUMIVOX_CONFIG_DIR itself, then XDG_CONFIG_HOME/numivox, then
    // HOME/.config/numivox; empty when none gives a folder.
    if (fs::path folder = AbsoluteEnvironmentFolder("NUMIVOX_CONFIG_DIR"); !folder.empty()) return folder;
    if (const fs::path configHome = AbsoluteEnvironmentFolder("XDG_CONFIG_HOME"); !configHome.empty())
        return configHome / "numivox";
    const fs::path home = HomeFolder();
    return home.empty() ? fs::path() : home / ".config" / "numivox";
}

fs::path DefaultProfilePath(const fs::path& executable, const fs::path& folder) {
    // For /opt/bin/numivox the name is numivox.INI; an empty folder gives the empty path, which
    // means no file.
    return folder.empty() ? fs::path() : folder / (executable.stem().string() + ".INI");
}
