#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/linux/FlockInstanceLock.h"
#include "platform/linux/LinuxProcess.h"

namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public testing::Test {
protected:
    InstanceLockTest() {
        std::string pattern = (fs::temp_directory_path() / "numivox-lock-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~InstanceLockTest() override { fs::remove_all(folder); }

    fs::path folder;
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
    const char* saved = getenv("XDG_RUNTIME_DIR");
    const std::string previous = saved ? saved : "";
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    EXPECT_EQ(FlockInstanceLock::DefaultLockFile(), folder / "numivox.lock");
    if (saved)
        setenv("XDG_RUNTIME_DIR", previous.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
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
