#include "platform/linux/ProfileLocation.h"

#include <string>

#include "platform/linux/Environment.h"

namespace {

namespace fs = std::filesystem;

fs::path ProfileFolder() {
    if (const char* folder = NonEmptyEnvironment("NUMIVOX_CONFIG_DIR")) return folder;
    const fs::path configHome = AbsoluteEnvironmentFolder("XDG_CONFIG_HOME");
    if (!configHome.empty()) return configHome / "numivox";
    return HomeFolder() / ".config" / "numivox";
}

}  // namespace

std::filesystem::path DefaultProfilePath(const std::filesystem::path& executable) {
    return ProfileFolder() / (executable.stem().string() + ".INI");
}
