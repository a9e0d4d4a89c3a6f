#pragma once

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

// An environment variable that is set and not empty, or nullptr: an empty value counts as unset, as the
// XDG folder rules read them.
inline const char* NonEmptyEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// A folder named by an environment variable, or the empty path when it is unset or relative: the XDG
// rules ignore relative values, and a relative folder would move with the program's current folder.
inline std::filesystem::path AbsoluteEnvironmentFolder(const char* name) {
    const char* value = NonEmptyEnvironment(name);
    return value != nullptr && std::filesystem::path(value).is_absolute() ? std::filesystem::path(value)
                                                                          : std::filesystem::path();
}

// $HOME, else the user's home in the password database; the empty path when neither names one.
inline std::filesystem::path HomeFolder() {
    std::filesystem::path home = AbsoluteEnvironmentFolder("HOME");
    if (!home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    if (user == nullptr || user->pw_dir == nullptr) return {};
    home = user->pw_dir;
    return home.is_absolute() ? home : std::filesystem::path();
}
