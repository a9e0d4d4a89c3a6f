// The profile where it meets files the user owns and arranges: links, read-only files, things that are
// not files, and what a killed writer left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/linux/IniProfile.h"
#include "profile/OrdinaryUser.h"
#include "profile/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr char kOldText[] = "[Preferences]\nSpeak On Input=1\n";

struct stat StatusOf(const fs::path& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return status;
}

// Every regular file in the folder and below it; links are not followed.
std::vector<fs::path> RegularFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink()) files.push_back(entry.path());
    return files;
}

long LinesIn(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

class ProfileFilesTest : public testing::Test {
protected:
    TempFolder folder;
    fs::path file = folder / "numivox.INI";
    IniProfile profile{file};
};

TEST_F(ProfileFilesTest, AWriteGoesThroughSymbolicLinksToTheirFinalTarget) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> links;  // link, what it points to
        const char* target;
        bool targetExists;
    };
    const Case cases[] = {
        {"relative link", {{"numivox.INI", "dotfiles/numivox.INI"}}, "dotfiles/numivox.INI", true},
        {"absolute link",
         {{"numivox.INI", (folder / "dotfiles/numivox.INI").string()}},
         "dotfiles/numivox.INI",
         true},
        {"chain of links",
         {{"numivox.INI", "dotfiles/current"}, {"dotfiles/current", "../store/numivox.INI"}},
         "store/numivox.INI",
         true},
        {"link to a file yet to be made", {{"numivox.INI", "dotfiles/new.INI"}}, "dotfiles/new.INI", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* sub : {"dotfiles", "store"}) fs::create_directory(folder / sub);
        if (c.targetExists) folder.Write(c.target, kOldText);
        for (const auto& [link, pointsTo] : c.links) fs::create_symlink(pointsTo, folder / link);

        ASSERT_TRUE(profile.WriteProfileInt("Preferences", "Always On Top", 0));
        for (const auto& [link, pointsTo] : c.links) EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
        EXPECT_EQ(folder.Read(c.target),
                  std::string(c.targetExists ? kOldText : "[Preferences]\n") + "Always On Top=0\n");
        EXPECT_EQ(profile.GetProfileInt("Preferences", "Always On Top", 1), 0);
        // The target is the one regular file: no temporary file is left anywhere.
        EXPECT_EQ(RegularFilesIn(folder.Path()), std::vector<fs::path>{folder / c.target});
        fs::remove_all(folder / "dotfiles");
        fs::remove_all(folder / "store");
        fs::remove(file);
    }
}

// A read-only profile is the user's decision: it is not replaced, the program goes on with what it read,
// and one line says so however often the program tries. The mode alone decides, so this holds for root too.
TEST_F(ProfileFilesTest, AProfileWithoutWriteRightsIsNotWritten) {
    for (const mode_t mode : {0444, 0400, 0440, 0555}) {
        SCOPED_TRACE(mode);
        fs::remove(file);
        folder.Write(file.filename(), kOldText);
        chmod(file.c_str(), mode);
        const ino_t inode = StatusOf(file).st_ino;
        IniProfile readOnly(file);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(readOnly.WriteProfileInt("Preferences", "Speak On Input", 0));
        EXPECT_FALSE(readOnly.WriteProfileString("History Entries", "Entry 0", "1+1"));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LinesIn(said), 1) << said;
        EXPECT_EQ(readOnly.GetProfileInt("Preferences", "Speak On Input", 0), 1);
        EXPECT_EQ(folder.Read(file.filename()), kOldText);
        EXPECT_EQ(StatusOf(file).st_ino, inode);
        EXPECT_EQ(StatusOf(file).st_mode & 07777, mode);
    }
}

// A profile that another user left behind (a start under sudo), in the user's own folder: the folder
// would let the rename replace it.
TEST_F(ProfileFilesTest, AnotherUsersProfileIsNotWritten) {
    if (!ordinary_user::TestsRunAsRoot()) GTEST_SKIP() << "needs a file of another user";
    ordinary_user::Give(folder.Path());
    folder.Write(file.filename(), kOldText);
    chmod(file.c_str(), 0644);
    const int result = ordinary_user::Run([this] {
        IniProfile theirs(file);
        if (theirs.WriteProfileInt("Preferences", "Speak On Input", 0)) return 1;
        return theirs.GetProfileInt("Preferences", "Speak On Input", 0) == 1 ? 0 : 2;
    });
    EXPECT_EQ(result, 0) << "1: the write succeeded, 2: the old value was not read";
    EXPECT_EQ(folder.Read(file.filename()), kOldText);
    EXPECT_EQ(StatusOf(file).st_uid, 0u);
}

// Opening a FIFO for reading waits for a writer, so a FIFO at the profile's place kept the program from
// ever starting. Nothing but a regular file is read, and nothing else is ever replaced.
TEST_F(ProfileFilesTest, WhatIsNoRegularFileCountsAsNoProfileAndIsKept) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const auto fifo = [](const fs::path& path) { mkfifo(path.c_str(), 0600); };
    const Case cases[] = {
        {"FIFO", fifo},
        {"socket",
         [](const fs::path& path) {
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             path.string().copy(address.sun_path, sizeof address.sun_path - 1);
             bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
             close(listener);
         }},
        {"link to a FIFO",
         [&fifo](const fs::path& path) {
             fifo(path.parent_path() / "fifo");
             fs::create_symlink("fifo", path);
         }},
    };
    // A read that waits for a writer ends this test program at once instead of hanging it.
    alarm(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        c.make(file);
        const auto kind = fs::status(file).type();
        ASSERT_NE(kind, fs::file_type::regular);
        IniProfile odd(file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(odd.GetProfileInt("Preferences", "Always On Top", 1), 1);
        EXPECT_EQ(odd.GetProfileString("Preferences", "Convert In", "1"), "1");
        EXPECT_FALSE(odd.WriteProfileInt("Preferences", "Always On Top", 0));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LinesIn(said), 1) << said;
        EXPECT_EQ(fs::status(file).type(), kind);
        EXPECT_EQ(RegularFilesIn(folder.Path()), std::vector<fs::path>{});
    }
    alarm(0);
}

// A writer killed between making its temporary file and renaming it leaves a full copy of the settings.
// The next write removes those, and only those: names of this program's own pattern, regular files,
// whose writer is gone. A writer at work holds a lock on its file.
TEST_F(ProfileFilesTest, TheNextWriteRemovesTheTemporaryFilesOfKilledWriters) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool removed;
    };
    const auto regular = [](const fs::path& path) { std::ofstream(path) << kOldText; };
    int writerAtWork = -1;
    const Case cases[] = {
        {"numivox.INI.aB3xYz", regular, true},
        {"numivox.INI.000000", regular, true},
        {"numivox.INI.aB3xY", regular, false},
        {"numivox.INI.aB3xYz7", regular, false},
        {"numivox.INI.aB3-Yz", regular, false},
        {"numivox.INI~", regular, false},
        {"other.INI.aB3xYz", regular, false},
        {"numivox.ini.aB3xYz", regular, false},
        {"numivox.INI.Dir123", [](const fs::path& path) { fs::create_directory(path); }, false},
        {"numivox.INI.Lnk123",
         [&regular](const fs::path& path) {
             regular(path.parent_path() / "kept");
             fs::create_symlink("kept", path);
         },
         false},
        {"numivox.INI.Live12",
         [&](const fs::path& path) {
             regular(path);
             writerAtWork = open(path.c_str(), O_RDONLY | O_CLOEXEC);
             flock(writerAtWork, LOCK_EX);
         },
         false},
    };
    for (const Case& c : cases) c.make(folder / c.name);
    ASSERT_TRUE(profile.WriteProfileInt("Preferences", "Always On Top", 0));
    close(writerAtWork);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::exists(folder / "kept"));
    EXPECT_EQ(profile.GetProfileInt("Preferences", "Always On Top", 1), 0);
}

}  // namespace
