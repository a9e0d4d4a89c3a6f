/*
 * Records each environment variable's value before the program first sets or removes it, then
 * Restore puts every recorded variable back. Set and Take call Remember before changing anything,
 * so the stored original is the value from before the first change. Later changes of the same name
 * leave that record alone.
 */
#include "platform/linux/EnvironmentChanges.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>

namespace {

std::optional<std::string> Value(const std::string& name) {
    // Set-but-empty is kept apart from unset, so Restore unsets only what was unset.
    if (!qEnvironmentVariableIsSet(name.c_str())) return std::nullopt;
    return qgetenv(name.c_str()).toStdString();
}

void SetValue(const std::string& name, const std::string& value) {
    qputenv(name.c_str(), QByteArray::fromStdString(value));
}

}  // namespace

void EnvironmentChanges::Set(const std::string& name, const std::string& value) {
    Remember(name);
    SetValue(name, value);
}

std::optional<std::string> EnvironmentChanges::Take(const std::string& name) {
    Remember(name);
    std::optional<std::string> value = Value(name);
    qunsetenv(name.c_str());
    return value;
}

void EnvironmentChanges::Restore() {
    for (const auto& [name, original] : m_originals)
        if (original)
            SetValue(name, *original);
        else
            qunsetenv(name.c_str());
}

// Only the first change of a variable knows the user's value.
void EnvironmentChanges::Remember(const std::string& name) {
    const bool known = std::any_of(m_originals.begin(), m_originals.end(),
                                   [&name](const auto& original) { return original.first == name; });
    if (!known) m_originals.emplace_back(name, Value(name));
}
