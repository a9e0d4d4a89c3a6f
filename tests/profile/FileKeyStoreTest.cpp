/*
 * Checks a key store that keeps two roots, the machine-wide one and the current user's, in two
 * separate INI files. The tests compare reads, the exact file text, file permissions and error
 * output against what each write should leave. Each fixture test gets a fresh temporary folder in
 * which neither file nor its folders exist yet, so the first write has to create them. The last
 * test checks how the default file locations follow from environment variables, which
 * EnvironmentOverride restores when the test ends.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/linux/FileKeyStore.h"
#include "profile/EnvironmentOverride.h"
#include "profile/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Members are built in declaration order, so the folder exists before the two paths are taken from
// it, and the store is built from those paths.
class FileKeyStoreTest : public testing::Test {
protected:
    TempFolder folder;
    fs::path machineFile = folder / "etc" / "numivox" / "registry.ini";
    fs::path userFile = folder / "home" / "registry.ini";
    FileKeyStore store{machineFile, userFile};
};

TEST_F(FileKeyStoreTest, ADefaultValueReadsBackFromItsOwnRoot) {
    // The query below uses another letter case for the key path, so the expected result shows that
    // key paths match regardless of case.
    ASSERT_TRUE(store.SetStringValue(KeyRoot::LocalMachine, "SOFTWARE\\Numivox", "", "/opt/numivox"));
    ASSERT_TRUE(store.SetStringValue(KeyRoot::CurrentUser, "SOFTWARE\\Numivox", "", "/home/ann/numivox"));
    EXPECT_EQ(store.QueryStringValue(KeyRoot::LocalMachine, "software\\numivox", ""), "/opt/numivox");
    EXPECT_EQ(store.QueryStringValue(KeyRoot::CurrentUser, "SOFTWARE\\Numivox", ""), "/home/ann/numivox");
    // The user write must not reach the machine file. The empty value name is stored as "@", and
    // the header keeps the key path as it was written.
    EXPECT_EQ(folder.Read("etc/numivox/registry.ini"), "[SOFTWARE\\Numivox]\n@=/opt/numivox\n");
}

TEST_F(FileKeyStoreTest, NamedValuesAndTheDefaultValueAreDistinct) {
    ASSERT_TRUE(store.SetStringValue(KeyRoot::LocalMachine, "SOFTWARE\\Numivox", "Path", "/opt/numivox"));
    // Value names also match regardless of case, yet a named value never answers a query for the
    // default (empty) name.
    EXPECT_EQ(store.QueryStringValue(KeyRoot::LocalMachine, "SOFTWARE\\Numivox", "PATH"), "/opt/numivox");
    EXPECT_EQ(store.QueryStringValue(KeyRoot::LocalMachine, "SOFTWARE\\Numivox", ""), std::nullopt);
}

TEST_F(FileKeyStoreTest, MissingFilesKeysAndValuesReadAsNothing) {
    // Nothing has been written yet, so the machine file is missing and the read gives nullopt
    // rather than failing.
    EXPECT_EQ(store.QueryStringValue(KeyRoot::LocalMachine, "SOFTWARE\\Numivox", ""), std::nullopt);
    ASSERT_TRUE(store.SetStringValue(KeyRoot::CurrentUser, "SOFTWARE\\Other", "", "x"));
    EXPECT_EQ(store.QueryStringValue(KeyRoot::CurrentUser, "SOFTWARE\\Numivox", ""), std::nullopt);
    // The key exists under the user root only, and it has no "Path" value, so this read and the
    // machine-root read below both give nothing.
    EXPECT_EQ(store.QueryStringValue(KeyRoot::CurrentUser, "SOFTWARE\\Other", "Path"), std::nullopt);
    EXPECT_EQ(store.QueryStringValue(KeyRoot::LocalMachine, "SOFTWARE\\Other", ""), std::nullopt);
}

TEST_F(FileKeyStoreTest, MachineFileIsReadableByEveryoneUserFileByTheOwnerOnly) {
    ASSERT_TRUE(store.SetStringValue(KeyRoot::LocalMachine, "SOFTWARE\\Numivox", "Path", "/opt/numivox"));
    ASSERT_TRUE(store.SetStringValue(KeyRoot::CurrentUser, "SOFTWARE\\Numivox", "Path", "/opt/numivox"));
    struct stat machine {
    }, user{};
    ASSERT_EQ(stat(machineFile.c_str(), &machine), 0);
    ASSERT_EQ(stat(userFile.c_str(), &user), 0);
    // Only the permission bits are compared: 0644 lets every user read the machine file, while
    // 0600 keeps the user file to its owner.
    EXPECT_EQ(machine.st_mode & 0777, 0644u);
    EXPECT_EQ(user.st_mode & 0777, 0600u);
}

// A plain file where the "etc" folder belongs makes folder creation fail for any user.
TEST(FileKeyStore, AWriteWithoutTheRightsFailsQuietly) {
    TempFolder folder;
    folder.Write("etc", "not a folder");  // stands for a folder the user may not write, also when run as root
    FileKeyStore store(folder / "etc" / "registry.ini", folder / "home" / "registry.ini");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.SetStringValue(KeyRoot::LocalMachine, "SOFTWARE\\Numivox", "Path", "/opt/numivox"));
    const std::string output = testing::internal::GetCapturedStderr();
    // The failure may print at most one line to stderr.
    EXPECT_LE(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_EQ(store.QueryStringValue(KeyRoot::LocalMachine, "SOFTWARE\\Numivox", "Path"), std::nullopt);
    // A failed machine write must not create the user's folder as a side effect.
    EXPECT_FALSE(fs::exists(folder / "home"));
}

TEST(FileKeyStoreLocation, MachineWideUnlessOverriddenAndUserBesideTheProfile) {
    // The config-folder variable fixes the user file's folder for the whole test. The inner scope
    // clears the machine override so that the built-in path shows, and leaving the scope restores
    // the variable before the override below sets it.
    const EnvironmentOverride configDir("NUMIVOX_CONFIG_DIR", "/tmp/test-profile");
    {
        const EnvironmentOverride machine("NUMIVOX_MACHINE_KEYS", std::nullopt);
        const KeyStoreFiles files = DefaultKeyStoreFiles();
        EXPECT_EQ(files.machine, "/etc/xdg/numivox/registry.ini");
        EXPECT_EQ(files.user, "/tmp/test-profile/registry.ini");
    }
    const EnvironmentOverride machine("NUMIVOX_MACHINE_KEYS", "/tmp/test-machine/keys.ini");
    EXPECT_EQ(DefaultKeyStoreFiles().machine, "/tmp/test-machine/keys.ini");
}

}  // namespace
