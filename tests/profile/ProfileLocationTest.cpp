#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/linux/ProfileLocation.h"
#include "profile/EnvironmentOverride.h"

namespace {

struct LocationCase {
    std::optional<std::string> configDir;   // NUMIVOX_CONFIG_DIR
    std::optional<std::string> configHome;  // XDG_CONFIG_HOME
    const char* executable;
    const char* expected;
};

const LocationCase kLocations[] = {
    {std::nullopt, std::nullopt, "/opt/Numivox/numivox", "/home/ann/.config/numivox/numivox.INI"},
    {std::nullopt, "/xdg", "/opt/Numivox/numivox", "/xdg/numivox/numivox.INI"},
    {std::nullopt, "", "/opt/Numivox/numivox", "/home/ann/.config/numivox/numivox.INI"},
    {std::nullopt, "relative/ignored", "/opt/Numivox/numivox", "/home/ann/.config/numivox/numivox.INI"},
    {"/tmp/test-profile", "/xdg", "/opt/Numivox/numivox", "/tmp/test-profile/numivox.INI"},
    {"", "/xdg", "/opt/Numivox/numivox", "/xdg/numivox/numivox.INI"},
    // The executable's name without its extension, in its own letter case.
    {std::nullopt, "/xdg", "/usr/bin/Calc.bin", "/xdg/numivox/Calc.INI"},
    {std::nullopt, "/xdg", "/usr/bin/my.calc.exe", "/xdg/numivox/my.calc.INI"},
};

TEST(ProfileLocation, FollowsTheOverrideThenXdgThenHome) {
    const EnvironmentOverride home("HOME", "/home/ann");
    for (const LocationCase& c : kLocations) {
        const EnvironmentOverride configDir("NUMIVOX_CONFIG_DIR", c.configDir);
        const EnvironmentOverride configHome("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(DefaultProfilePath(c.executable), c.expected)
            << c.configDir.value_or("(unset)") << ", " << c.configHome.value_or("(unset)") << ", "
            << c.executable;
    }
}

}  // namespace
