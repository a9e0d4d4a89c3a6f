#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/linux/FlockInstanceLock.h"
#include "platform/linux/LinuxProcess.h"
#include "profile/EnvironmentOverride.h"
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
    auto first = std::make_unique<FlockInstanceLock>(folder / "numivox.lock");
    FlockInstanceLock second(folder / "numivox.lock");
    EXPECT_TRUE(first->TryAcquire());
    EXPECT_FALSE(second.TryAcquire());
    first.reset();
    EXPECT_TRUE(second.TryAcquire());
}

TEST_F(InstanceLockTest, LockFileIsTheUsersAlone) {
    FlockInstanceLock lock(folder / "runtime" / "numivox.lock");
    ASSERT_TRUE(lock.TryAcquire());
    EXPECT_EQ(fs::status(folder / "runtime" / "numivox.lock").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(InstanceLockTest, UnusableLockFolderLetsTheProgramStart) {
    const fs::path file = folder / "file";
    { std::ofstream(file) << "x"; }
    FlockInstanceLock lock(file / "numivox.lock");
    EXPECT_TRUE(lock.TryAcquire());
}

TEST_F(InstanceLockTest, DefaultLockLivesInTheRuntimeFolder) {
    const EnvironmentOverride runtime("XDG_RUNTIME_DIR", folder.string());
    EXPECT_EQ(FlockInstanceLock::DefaultLockFile(), folder / "numivox.lock");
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
