#include "platform/linux/ProfileLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <string>

#include "platform/linux/Environment.h"

namespace {

namespace fs = std::filesystem;

fs::path HomeFolder() {
    if (const char* home = NonEmptyEnvironment("HOME")) return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? fs::path(user->pw_dir) : fs::path();
}

fs::path ProfileFolder() {
    if (const char* folder = NonEmptyEnvironment("NUMIVOX_CONFIG_DIR")) return folder;
    // A relative $XDG_CONFIG_HOME is invalid under the XDG base directory rules and is ignored.
    const char* configHome = NonEmptyEnvironment("XDG_CONFIG_HOME");
    if (configHome != nullptr && fs::path(configHome).is_absolute()) return fs::path(configHome) / "numivox";
    return HomeFolder() / ".config" / "numivox";
}

}  // namespace

std::filesystem::path DefaultProfilePath(const std::filesystem::path& executable) {
    return ProfileFolder() / (executable.stem().string() + ".INI");
}
