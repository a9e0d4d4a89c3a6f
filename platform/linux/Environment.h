#pragma once

#include <cstdlib>

// An environment variable that is set and not empty, or nullptr: an empty value counts as unset, as the
// XDG folder rules read them.
inline const char* NonEmptyEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}
