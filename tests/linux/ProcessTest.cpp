#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/FlockInstanceLock.h"
#include "platform/linux/LinuxProcess.h"
#include "profile/EnvironmentOverride.h"
#include "profile/OrdinaryUser.h"
#include "profile/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public testing::Test {
protected:
    TempFolder temp;
    const fs::path& folder = temp.Path();
};

// flock locks belong to open files, so two locks in one process stand for two instances.
TEST_F(InstanceLockTest, SecondHolderIsRefusedUntilTheFirstEnds) {
    const std::vector<LockPlace> places{{folder / "runtime"}};
    auto first = std::make_unique<FlockInstanceLock>(places);
    FlockInstanceLock second(places);
    EXPECT_TRUE(first->TryAcquire());
    EXPECT_FALSE(second.TryAcquire());
    first.reset();
    EXPECT_TRUE(second.TryAcquire());
}

TEST_F(InstanceLockTest, LockFileIsTheUsersAlone) {
    FlockInstanceLock lock({{folder / "runtime"}});
    ASSERT_TRUE(lock.TryAcquire());
    EXPECT_EQ(fs::status(folder / "runtime" / "numivox.lock").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// Each case spoils places from the front; the lock must then land in the first good one, and a second
// instance must still be refused. Run with an ordinary user's rights, for which read-only means read-only.
TEST_F(InstanceLockTest, APlaceThatCannotHoldTheLockPassesItToTheNext) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& runtime, const fs::path& cache)> spoil;
        const char* lockedIn;
    };
    const auto readOnlyFolder = [](const fs::path& place) {
        fs::create_directory(place);
        ordinary_user::Give(place);
        fs::permissions(place, fs::perms::owner_read | fs::perms::owner_exec);
    };
    const auto regularFile = [](const fs::path& place) { std::ofstream(place) << "x"; };
    const Case cases[] = {
        {"runtime folder is a regular file", [&](auto& runtime, auto&) { regularFile(runtime); }, "cache"},
        {"runtime folder is read-only", [&](auto& runtime, auto&) { readOnlyFolder(runtime); }, "cache"},
        {"lock file left that the user cannot write",
         [&](auto& runtime, auto&) {
             fs::create_directory(runtime);
             ordinary_user::Give(runtime);
             std::ofstream(runtime / "numivox.lock");  // root's when the tests run as root
             fs::permissions(runtime / "numivox.lock", fs::perms::owner_read);
         },
         "cache"},
        {"runtime and cache unusable",
         [&](auto& runtime, auto& cache) {
             regularFile(runtime);
             readOnlyFolder(cache);
         },
         "tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder places;
        ordinary_user::Give(places.Path());
        c.spoil(places / "runtime", places / "cache");
        const std::vector<LockPlace> order{{places / "runtime"}, {places / "cache"}, {places / "tmp", true}};
        const int result = ordinary_user::Run([&order] {
            FlockInstanceLock first(order), second(order);
            if (!first.TryAcquire()) return 1;
            return second.TryAcquire() ? 2 : 0;
        });
        EXPECT_EQ(result, 0) << "1: the first start was refused, 2: the second one ran too";
        EXPECT_TRUE(fs::exists(places / c.lockedIn / "numivox.lock"));
    }
}

// The last place is in /tmp, where anyone may have made the folder first.
TEST_F(InstanceLockTest, AFolderInASharedFolderIsTrustedOnlyWhenItIsTheUsersOwnAndPrivate) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& place)> prepare;
        bool trusted;
    };
    const auto folderWithMode = [](fs::perms mode) {
        return [mode](const fs::path& place) {
            fs::create_directory(place);
            fs::permissions(place, mode);
        };
    };
    std::vector<Case> cases = {
        {"missing, so made here", [](auto&) {}, true},
        {"the user's own, mode 0700", folderWithMode(fs::perms::owner_all), true},
        {"mode 0755",
         folderWithMode(fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec),
         false},
        {"mode 0733",
         folderWithMode(fs::perms::owner_all | fs::perms::group_write | fs::perms::group_exec |
                        fs::perms::others_write | fs::perms::others_exec),
         false},
        {"a link to a private folder",
         [this](const fs::path& place) {
             fs::create_directory(folder / "elsewhere");
             fs::permissions(folder / "elsewhere", fs::perms::owner_all);
             fs::create_directory_symlink(folder / "elsewhere", place);
         },
         false},
        {"a regular file", [](const fs::path& place) { std::ofstream(place) << "x"; }, false},
    };
    // Only root can be handed a folder of someone else's that it may still enter.
    if (ordinary_user::TestsRunAsRoot())
        cases.push_back({"another user's, mode 0700",
                         [&folderWithMode](const fs::path& place) {
                             folderWithMode(fs::perms::owner_all)(place);
                             ordinary_user::Give(place);
                         },
                         false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path place = folder / c.name;
        c.prepare(place);
        FlockInstanceLock lock({{place, true}});
        testing::internal::CaptureStderr();
        EXPECT_TRUE(lock.TryAcquire());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(fs::exists(place / "numivox.lock"), c.trusted);
        EXPECT_EQ(fs::exists(folder / "elsewhere" / "numivox.lock"), false);
        EXPECT_EQ(said.empty(), c.trusted) << said;
    }
}

TEST_F(InstanceLockTest, WithoutAnyPlaceOneLineSaysSoAndEveryStartRuns) {
    std::ofstream(folder / "file") << "x";
    const std::vector<LockPlace> places{{folder / "file" / "runtime"}, {folder / "file", true}};
    FlockInstanceLock first(places), second(places);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(first.TryAcquire());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_THAT(said, testing::StartsWith("numivox: "));
    EXPECT_THAT(said, testing::HasSubstr((folder / "file" / "runtime").string()));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(second.TryAcquire());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), said);
}

TEST(InstanceLockPlaces, RuntimeThenCacheThenAPrivateFolderInTmpAllAbsolute) {
    struct Case {
        std::optional<std::string> runtime, cacheHome, home;
        std::vector<std::string> folders;  // before the one in /tmp
    };
    const std::string userHome = getpwuid(getuid())->pw_dir;
    const Case cases[] = {
        {"/run/user/5", "/c", "/h", {"/run/user/5", "/c"}},
        {std::nullopt, std::nullopt, "/h", {"/h/.cache"}},
        {"", "", "/h", {"/h/.cache"}},
        {std::nullopt, std::nullopt, std::nullopt, {userHome + "/.cache"}},
        // Relative folders would be taken in the program folder, where the program changes to.
        {"run", "cache", "home", {userHome + "/.cache"}},
    };
    for (const Case& c : cases) {
        const EnvironmentOverride runtime("XDG_RUNTIME_DIR", c.runtime);
        const EnvironmentOverride cacheHome("XDG_CACHE_HOME", c.cacheHome);
        const EnvironmentOverride home("HOME", c.home);
        std::vector<std::string> folders;
        for (const LockPlace& place : FlockInstanceLock::DefaultPlaces()) {
            EXPECT_EQ(place.inSharedFolder, place.folder.parent_path() == "/tmp") << place.folder;
            folders.push_back(place.folder.string());
        }
        std::vector<std::string> expected = c.folders;
        expected.push_back("/tmp/numivox-" + std::to_string(geteuid()));
        EXPECT_EQ(folders, expected) << c.runtime.value_or("(unset)") << ", "
                                     << c.cacheHome.value_or("(unset)") << ", " << c.home.value_or("(unset)");
    }
}

TEST(LinuxProcess, CommandLineIsTheArgumentsJoinedByBlanks) {
    const char* argv[] = {"numivox", "-startup", "x y", nullptr};
    EXPECT_EQ(LinuxProcess(3, argv).CommandLine(), "-startup x y");
    EXPECT_EQ(LinuxProcess(1, argv).CommandLine(), "");
}

TEST(LinuxProcess, ExecutablePathIsThisProgramsRealPath) {
    const char* argv[] = {"anything", nullptr};
    const fs::path path = LinuxProcess(1, argv).ExecutablePath();
    EXPECT_TRUE(path.is_absolute());
    EXPECT_TRUE(fs::equivalent(path, "/proc/self/exe"));
}

}  // namespace
