#include <gtest/gtest.h>
#include <pwd.h>

#include <optional>
#include <string>

#include "platform/linux/FileKeyStore.h"
#include "platform/linux/ProfileLocation.h"
#include "profile/EnvironmentOverride.h"
#include "profile/OrdinaryUser.h"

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
    // The program changes its current folder to its own: a relative profile would land there.
    {"relative/ignored", "/xdg", "/opt/Numivox/numivox", "/xdg/numivox/numivox.INI"},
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

// HOME unset and a user id the password database does not know (a container's, a service's): no rule gives
// an absolute folder, and a relative one would land in the program folder.
TEST(ProfileLocation, WithoutHomeAndWithoutAPasswordEntryThereIsNoProfile) {
    constexpr uid_t kUnknownUser = 54321;
    if (!ordinary_user::TestsRunAsRoot() || getpwuid(kUnknownUser) != nullptr)
        GTEST_SKIP() << "needs root and a user id without a password entry";
    const EnvironmentOverride home("HOME", std::nullopt);
    const EnvironmentOverride configHome("XDG_CONFIG_HOME", std::nullopt);
    const EnvironmentOverride configDir("NUMIVOX_CONFIG_DIR", std::nullopt);
    const int result = ordinary_user::Run(
        [] {
            if (!DefaultProfileFolder().empty()) return 1;
            if (!DefaultProfilePath("/opt/Numivox/numivox").empty() || !DefaultKeyStoreFiles().user.empty())
                return 2;
            return 0;
        },
        kUnknownUser);
    EXPECT_EQ(result, 0) << "1: a folder, 2: a profile or key file, -1: no user switch";
}

}  // namespace
