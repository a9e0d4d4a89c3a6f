#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The changes this program makes to its own environment for the libraries it starts (Qt reads its settings
// from there), each with the variable as the user gave it. The programs it starts get the user's
// environment: Restore puts every changed variable back exactly, set with its value or unset. Every change
// goes through Qt's calls, which hold Qt's environment lock: Restore runs once QApplication has started
// threads of its own that read the environment.
class EnvironmentChanges {
public:
    void Set(const std::string& name, const std::string& value);
    // Removes the variable; its value, or nothing when it was unset.
    std::optional<std::string> Take(const std::string& name);
    // After the libraries have read their settings.
    void Restore();

private:
    void Remember(const std::string& name);

    // In the order of the first change of each.
    std::vector<std::pair<std::string, std::optional<std::string>>> m_originals;
};
