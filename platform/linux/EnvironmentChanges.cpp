#include "platform/linux/EnvironmentChanges.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::optional<std::string> Value(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

void EnvironmentChanges::Set(const std::string& name, const std::string& value) {
    Remember(name);
    setenv(name.c_str(), value.c_str(), 1);
}

std::optional<std::string> EnvironmentChanges::Take(const std::string& name) {
    Remember(name);
    std::optional<std::string> value = Value(name);
    unsetenv(name.c_str());
    return value;
}

void EnvironmentChanges::Restore() {
    for (const auto& [name, original] : m_originals)
        if (original)
            setenv(name.c_str(), original->c_str(), 1);
        else
            unsetenv(name.c_str());
}

// Only the first change of a variable knows the user's value.
void EnvironmentChanges::Remember(const std::string& name) {
    const bool known = std::any_of(m_originals.begin(), m_originals.end(),
                                   [&name](const auto& original) { return original.first == name; });
    if (!known) m_originals.emplace_back(name, Value(name));
}
