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
    auto first = std::make_unique<FlockInstanceLock>(folder / "config");
    FlockInstanceLock second(folder / "config");
    EXPECT_TRUE(first->TryAcquire());
    EXPECT_FALSE(second.TryAcquire());
    first.reset();
    EXPECT_TRUE(second.TryAcquire());
}

TEST_F(InstanceLockTest, AMissingFolderAndTheLockFileAreTheUsersAlone) {
    FlockInstanceLock lock(folder / "config" / "numivox");
    ASSERT_TRUE(lock.TryAcquire());
    for (const fs::path& made : {folder / "config", folder / "config" / "numivox"})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    EXPECT_EQ(fs::status(folder / "config" / "numivox" / "numivox.lock").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// In a folder that someone else may write, that user could hold the lock first, so that the program never
// starts, or put a link at its name, so that the program makes files where that user wants. Such a folder,
// and a lock name that is no file of its own, hold no lock: one line says so and every start runs.
TEST_F(InstanceLockTest, OnlyAFolderOfTheUsersAloneHoldsTheLockAndNeverThroughALink) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& place)> prepare;
        bool holds;
    };
    const auto folderWithMode = [](fs::perms mode) {
        return [mode](const fs::path& place) {
            fs::create_directory(place);
            fs::permissions(place, mode);
        };
    };
    const auto lockNamed = [&folderWithMode](std::function<void(const fs::path& lock)> make) {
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
        {"a link to the user's folder (a linked profile folder)",
         [&](const fs::path& place) {
             fs::create_directory(folder / "dotfiles");
             fs::create_directory_symlink(folder / "dotfiles", place);
         },
         true},
        {"mode 0777", folderWithMode(everyone), false},
        {"mode 1777, as the system temporary folder", folderWithMode(everyone | fs::perms::sticky_bit), false},
        {"mode 0770, the group may write", folderWithMode(fs::perms::owner_all | fs::perms::group_all),
         false},
        {"a regular file", [](const fs::path& place) { std::ofstream(place) << "x"; }, false},
        {"lock name a link to a file yet to be made",
         lockNamed([&](const fs::path& lock) { fs::create_symlink(elsewhere / "planted", lock); }), false},
        {"lock name a link to another file",
         lockNamed([&](const fs::path& lock) { fs::create_symlink(elsewhere / "someone's file", lock); }),
         false},
        {"lock name a FIFO", lockNamed([](const fs::path& lock) { mkfifo(lock.c_str(), 0600); }), false},
        {"lock name a folder", lockNamed([](const fs::path& lock) { fs::create_directory(lock); }), false},
    };
    // Only root can make a folder of someone else's that it may still enter.
    int othersLock = -1;
    if (ordinary_user::TestsRunAsRoot()) {
        cases.push_back({"another user's, mode 0700",
                         [&folderWithMode](const fs::path& place) {
                             folderWithMode(fs::perms::owner_all)(place);
                             ordinary_user::Give(place);
                         },
                         false});
        // A runtime folder open to all, where another user's running copy holds a lock anyone may open.
        cases.push_back({"another user's, mode 0777, with that user's lock held",
                         [&](const fs::path& place) {
                             folderWithMode(everyone)(place);
                             const fs::path lock = place / "numivox.lock";
                             othersLock = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
                             fchmod(othersLock, 0666);
                             flock(othersLock, LOCK_EX);
                             ordinary_user::Give(lock);
                             ordinary_user::Give(place);
                         },
                         false});
    }
    alarm(30);  // a lock opened as a FIFO would wait for ever
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path place = folder / c.name;
        c.prepare(place);
        FlockInstanceLock first(place), second(place);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(first.TryAcquire());
        EXPECT_NE(second.TryAcquire(), c.holds);
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.holds) {
            EXPECT_EQ(said, "");
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(place / "numivox.lock")));
        } else {
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;  // one for each start
            EXPECT_THAT(said, testing::StartsWith("numivox: "));
            EXPECT_THAT(said, testing::HasSubstr(place.string()));
        }
        EXPECT_FALSE(fs::exists(elsewhere / "planted"));
        EXPECT_EQ(temp.Read("elsewhere/someone's file"), "kept");
    }
    alarm(0);
    if (othersLock >= 0) close(othersLock);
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
