/*
 * Checks EnvironmentChanges against three starting states of one variable: unset, empty and "1.5".
 * The fixture's EnvironmentOverride gives the variable the case's value before each test body
 * runs. The tests then change it through Set and Take and expect Restore to bring back exactly
 * that starting state.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/linux/EnvironmentChanges.h"
#include "profile/EnvironmentOverride.h"

namespace {

constexpr char kVariable[] = "NUMIVOX_TEST_VARIABLE";

// Keeps unset (nullopt) apart from set-but-empty (""), which the "Empty" case depends on.
std::optional<std::string> Current() {
    const char* value = getenv(kVariable);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

struct ChangeCase {
    const char* name;
    std::optional<std::string> usersValue;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class EnvironmentChangesTest : public testing::TestWithParam<ChangeCase> {
protected:
    // A member initializer, so the variable already holds the case's value when the test body
    // starts.
    const EnvironmentOverride usersValue{kVariable, GetParam().usersValue};
};

// Set, taken, then changed again: the user's own value comes back, and an empty value stays set.
TEST_P(EnvironmentChangesTest, RestoreGivesBackTheUsersValueAfterEveryKindOfChange) {
    EnvironmentChanges environment;
    environment.Set(kVariable, "0");
    ASSERT_EQ(Current(), "0");
    EXPECT_EQ(environment.Take(kVariable), "0");
    // Take both returns the value and removes the variable.
    ASSERT_EQ(Current(), std::nullopt);
    environment.Set(kVariable, "xcb");
    environment.Restore();
    // After Set, Take and another Set, the value must be neither "0" nor "xcb" but the starting
    // one, including empty or unset.
    EXPECT_EQ(Current(), GetParam().usersValue);
}

TEST_P(EnvironmentChangesTest, TakeGivesTheUsersValueAndRestorePutsItBack) {
    EnvironmentChanges environment;
    // Take reports the value as it stood before any change made through this object.
    EXPECT_EQ(environment.Take(kVariable), GetParam().usersValue);
    EXPECT_EQ(Current(), std::nullopt);
    environment.Restore();
    EXPECT_EQ(Current(), GetParam().usersValue);
}

// The case names are already plain letters, so they serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(UsersValue, EnvironmentChangesTest,
                         testing::Values(ChangeCase{"Unset", std::nullopt}, ChangeCase{"Empty", ""},
                                         ChangeCase{"Value", "1.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
