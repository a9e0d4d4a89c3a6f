#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include "profile/OrdinaryUser.h"
#include "profile/ReadOnlyFolder.h"
#include "profile/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Two starts on the folder, one after the other: 1 when the first runs, 2 more when the second does too.
int TwoStarts(const fs::path& folder) {
    FlockInstanceLock first(folder), second(folder);
    return (first.TryAcquire() ? 1 : 0) | (second.TryAcquire() ? 2 : 0);
}

class InstanceLockTest : public testing::Test {
protected:
    TempFolder temp;
    const fs::path& folder = temp.Path();
};

// flock locks belong to open files, so two locks in one process stand for two instances.
TEST_F(InstanceLockTest, SecondHolderIsRefusedUntilTheFirstEnds) {
    auto first = std::make_unique<FlockInstanceLock>(folder / "config");
    FlockInstanceLock second(folder / "config");
    EXPECT_TRUE(first->TryAcquire());
    EXPECT_FALSE(second.TryAcquire());
    first.reset();
    EXPECT_TRUE(second.TryAcquire());
}

TEST_F(InstanceLockTest, AMissingFolderIsMadeTheUsersAloneAndHoldsNothing) {
    FlockInstanceLock lock(folder / "config" / "numivox");
    ASSERT_TRUE(lock.TryAcquire());
    for (const fs::path& made : {folder / "config", folder / "config" / "numivox"})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    EXPECT_TRUE(fs::is_empty(folder / "config" / "numivox"));
}

// The lock is the settings folder's own, so it holds wherever the folder is: whatever its mode (anyone who
// may write it may replace the settings anyway), behind a link, read-only, and for root in another user's
// folder. Whatever is at the name of an older lock file stays as it is. Only where there is no folder and
// none may be made does one line say that there is no lock, and every start runs.
TEST_F(InstanceLockTest, TheSettingsFolderItselfHoldsTheLock) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& place)> prepare;
        bool holds;
        bool asTheUser = false;      // the starts run as the ordinary user, in their own folder
        const char* path = nullptr;  // the folder's under the test's folder; by default the case's name
    };
    const auto folderWithMode = [](fs::perms mode) {
        return [mode](const fs::path& place) {
            fs::create_directory(place);
            fs::permissions(place, mode);
        };
    };
    const auto oldLockNamed = [&folderWithMode](std::function<void(const fs::path& lock)> make) {
        return [&folderWithMode, make](const fs::path& place) {
            folderWithMode(fs::perms::owner_all)(place);
            make(place / "numivox.lock");
        };
    };
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directory(elsewhere);
    std::ofstream(elsewhere / "someone's file") << "kept";
    const fs::perms everyone = fs::perms::all;
    std::vector<Case> cases = {
        {"missing, so made", [](auto&) {}, true},
        {"mode 0700", folderWithMode(fs::perms::owner_all), true},
        {"mode 0755", folderWithMode(everyone & ~(fs::perms::group_write | fs::perms::others_write)), true},
        {"mode 0770, the group may write", folderWithMode(fs::perms::owner_all | fs::perms::group_all), true},
        {"mode 0777", folderWithMode(everyone), true},
        {"mode 1777, as the system temporary folder", folderWithMode(everyone | fs::perms::sticky_bit), true},
        {"a link to the user's folder (a linked profile folder)",
         [&](const fs::path& place) {
             fs::create_directory(folder / "dotfiles");
             fs::create_directory_symlink(folder / "dotfiles", place);
         },
         true},
        {"a regular file", [](const fs::path& place) { std::ofstream(place) << "x"; }, false},
        {"an old lock name a link to a file yet to be made",
         oldLockNamed([&](const fs::path& lock) { fs::create_symlink(elsewhere / "planted", lock); }), true},
        {"an old lock name a link to another file",
         oldLockNamed([&](const fs::path& lock) { fs::create_symlink(elsewhere / "someone's file", lock); }),
         true},
        {"an old lock name a FIFO", oldLockNamed([](const fs::path& lock) { mkfifo(lock.c_str(), 0600); }),
         true},
    };
    if (ordinary_user::TestsRunAsRoot()) {
        // Root under sudo -E, with the user's settings.
        cases.push_back({"another user's, mode 0700, as root",
                         [&folderWithMode](const fs::path& place) {
                             folderWithMode(fs::perms::owner_all)(place);
                             ordinary_user::Give(place);
                         },
                         true});
        cases.push_back({"missing, in another user's folder, as root",
                         [](const fs::path& place) {
                             fs::create_directory(place.parent_path().parent_path());
                             ordinary_user::Give(place.parent_path().parent_path());
                         },
                         false, false, "home/.config/numivox"});
        // A read-only home: the folder and its lock file of an earlier run.
        cases.push_back({"read-only, holding an old lock file, as the user",
                         [](const fs::path& place) {
                             fs::create_directory(place);
                             std::ofstream(place / "numivox.lock");
                             for (const fs::path& path : {place / "numivox.lock", place}) {
                                 ordinary_user::Give(path);
                                 fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
                             }
                         },
                         true, true});
        cases.push_back({"mode 0770, as the user",
                         folderWithMode(fs::perms::owner_all | fs::perms::group_all), true, true});
    }
    fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
    alarm(30);  // a lock opened as a FIFO would wait for ever
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path place = folder / (c.path ? c.path : c.name);
        c.prepare(place);
        if (c.asTheUser) ordinary_user::Give(place);
        const auto twoStarts = [&place] { return TwoStarts(place); };
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.asTheUser ? ordinary_user::Run(twoStarts) : twoStarts(), c.holds ? 1 : 3);
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.holds) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;  // one for each start
            EXPECT_THAT(said, testing::StartsWith("numivox: "));
            EXPECT_THAT(said, testing::HasSubstr(place.string()));
        }
        if (c.path) {
            EXPECT_TRUE(fs::is_empty(folder / "home"));
        }
        EXPECT_FALSE(fs::exists(elsewhere / "planted"));
        EXPECT_EQ(temp.Read("elsewhere/someone's file"), "kept");
    }
    alarm(0);
}

// Root under sudo -E and the user, on the user's settings, are two copies on one profile.
TEST_F(InstanceLockTest, RootAndTheUserMeetOnTheUsersFolder) {
    if (!ordinary_user::TestsRunAsRoot()) GTEST_SKIP() << "needs root and another user";
    const fs::path settings = folder / "numivox";
    fs::create_directory(settings);
    ordinary_user::Give(settings);
    fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
    const auto usersStart = [&settings] { return FlockInstanceLock(settings).TryAcquire() ? 1 : 0; };
    auto roots = std::make_unique<FlockInstanceLock>(settings);
    ASSERT_TRUE(roots->TryAcquire());
    EXPECT_EQ(ordinary_user::Run(usersStart), 0);
    roots.reset();
    EXPECT_EQ(ordinary_user::Run(usersStart), 1);
    EXPECT_TRUE(fs::is_empty(settings));
}

// A read-only file system (a read-only home or bind mount) where an earlier run left its lock file.
TEST_F(InstanceLockTest, AFolderOnAReadOnlyFileSystemHoldsTheLock) {
    const fs::path settings = folder / "numivox";
    fs::create_directory(settings);
    std::ofstream(settings / "numivox.lock");
    const auto twoStarts = [&settings] {
        if (access(settings.c_str(), W_OK) == 0 || errno != EROFS) return 123;
        return TwoStarts(settings);
    };
    testing::internal::CaptureStderr();
    const int result = read_only_folder::Run(settings, twoStarts);
    const std::string said = testing::internal::GetCapturedStderr();
    if (result == read_only_folder::kNoReadOnlyMount)
        GTEST_SKIP() << "this system lets the tests mount nothing";
    EXPECT_EQ(result, 1) << said;
    EXPECT_EQ(said, "");
}

// The start then says that there is no folder for the settings.
TEST_F(InstanceLockTest, WithoutAFolderEveryStartRunsAndTheLockSaysNothing) {
    FlockInstanceLock first{fs::path()}, second{fs::path()};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(first.TryAcquire());
    EXPECT_TRUE(second.TryAcquire());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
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
