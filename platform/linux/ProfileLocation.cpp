#include "platform/linux/ProfileLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

namespace fs = std::filesystem;

// An environment variable that is set and not empty.
const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

fs::path HomeFolder() {
    if (const char* home = Variable("HOME")) return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? fs::path(user->pw_dir) : fs::path();
}

fs::path ProfileFolder() {
    if (const char* folder = Variable("NUMIVOX_CONFIG_DIR")) return folder;
    // A relative $XDG_CONFIG_HOME is invalid under the XDG base directory rules and is ignored.
    const char* configHome = Variable("XDG_CONFIG_HOME");
    if (configHome != nullptr && fs::path(configHome).is_absolute()) return fs::path(configHome) / "numivox";
    return HomeFolder() / ".config" / "numivox";
}

}  // namespace

std::filesystem::path DefaultProfilePath(const std::filesystem::path& executable) {
    return ProfileFolder() / (executable.stem().string() + ".INI");
}
