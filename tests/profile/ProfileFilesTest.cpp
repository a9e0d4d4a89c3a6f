// The profile where it meets files the user owns and arranges: links, read-only files, things that are
// not files, and what a killed writer left behind.
#include <fcntl.h>
#include <gmock/gmock.h>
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
#include "profile/ReadOnlyFolder.h"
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

// On a read-only file system (a read-only home) nothing is written, and the one line says why: the user
// has every right to the file, so "Permission denied" would send them looking for the wrong fault.
TEST_F(ProfileFilesTest, OnAReadOnlyFileSystemTheLineSaysSo) {
    const struct {
        const char* name;
        const char* profile;
        bool there;
    } cases[] = {
        {"the profile is there", "numivox.INI", true},
        {"no profile yet", "numivox.INI", false},
        {"no settings folder yet", "config/numivox/numivox.INI", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        if (c.there) folder.Write(c.profile, kOldText);
        const TempFolder log;
        const int result = read_only_folder::Run(folder.Path(), [&] {
            const int caught = open((log / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (caught < 0 || dup2(caught, STDERR_FILENO) < 0) return 1;
            return IniProfile(folder / c.profile).WriteProfileInt("Preferences", "Speak On Input", 0) ? 2 : 0;
        });
        if (result == read_only_folder::kNoReadOnlyMount)
            GTEST_SKIP() << "needs a mount namespace of its own";
        EXPECT_EQ(result, 0) << "1: stderr could not be caught, 2: the write succeeded";
        const std::string said = log.Read("stderr");
        EXPECT_EQ(LinesIn(said), 1) << said;
        EXPECT_THAT(said, testing::HasSubstr("Read-only file system"));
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

// Root started with the user's HOME (sudo -E) reads the user's settings and makes nothing in the user's
// folders: a file or folder of root's there would lock the user out of their own settings. A link in the
// settings folder that someone else made is never written through: in a folder that user may write, it
// could send the write to any file the writer may write.
TEST(ProfileInAnotherUsersFolder, NothingIsMadeThereAndAPlantedLinkIsNeverWrittenThrough) {
    if (!ordinary_user::TestsRunAsRoot()) GTEST_SKIP() << "needs root and another user";
    struct Case {
        const char* name;
        fs::path profile;  // under the user's home
        std::function<void(const fs::path& home, const fs::path& roots)> prepare;
        bool writtenByRoot;  // else by the user
    };
    const auto userFolder = [](const fs::path& folder) {
        fs::create_directories(folder);
        ordinary_user::Give(folder);
    };
    // A link at the profile's name to a file in root's folder (made by the user) or in the user's home (made
    // by root).
    const auto plantedLink = [&userFolder](const char* pointsTo, bool byTheUser) {
        return [=](const fs::path& home, const fs::path& roots) {
            userFolder(home / "numivox");
            fs::create_symlink((byTheUser ? roots : home) / pointsTo, home / "numivox/numivox.INI");
            if (byTheUser) ordinary_user::Give(home / "numivox/numivox.INI");
        };
    };
    const Case cases[] = {
        {"root, the user's profile", "numivox/numivox.INI",
         [&](const fs::path& home, const fs::path&) {
             userFolder(home / "numivox");
             std::ofstream(home / "numivox/numivox.INI") << kOldText;
             ordinary_user::Give(home / "numivox/numivox.INI");
         },
         true},
        {"root, the user's settings folder without a profile", "numivox/numivox.INI",
         [&](const fs::path& home, const fs::path&) { userFolder(home / "numivox"); }, true},
        {"root, the user's home without a settings folder", ".config/numivox/numivox.INI",
         [](const fs::path&, const fs::path&) {}, true},
        {"root, a link the user planted to root's file", "numivox/numivox.INI",
         plantedLink("root's file", true), true},
        {"root, a link the user planted to a file root would make", "numivox/numivox.INI",
         plantedLink("missing", true), true},
        {"root, the settings folder a link of the user's to root's folder", "numivox/numivox.INI",
         [](const fs::path& home, const fs::path& roots) {
             fs::create_directory_symlink(roots, home / "numivox");
             ordinary_user::Give(home / "numivox");
         },
         true},
        {"the user, a 0777 folder where root planted a link to the user's file", "numivox/numivox.INI",
         plantedLink("user's file", false), false},
        {"the user, a 0777 folder where root planted a link to a file the user would make",
         "numivox/numivox.INI", plantedLink("missing", false), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        fs::permissions(temp.Path(), fs::perms::others_exec, fs::perm_options::add);
        const fs::path home = temp / "home", roots = temp / "root's";
        userFolder(home);
        // Root's folder and file are open to all, so that only the link's maker keeps the user out.
        fs::create_directory(roots);
        fs::permissions(roots, fs::perms::all);
        temp.Write("root's/root's file", kOldText);
        fs::permissions(roots / "root's file", fs::perms::all & ~fs::perms::owner_exec &
                                                   ~fs::perms::group_exec & ~fs::perms::others_exec);
        temp.Write("home/user's file", kOldText);
        ordinary_user::Give(home / "user's file");
        c.prepare(home, roots);
        if (!c.writtenByRoot) fs::permissions(home / "numivox", fs::perms::all);
        testing::internal::CaptureStderr();
        const auto write = [&] {
            IniProfile profile(home / c.profile);
            if (profile.WriteProfileInt("Preferences", "Always On Top", 0)) return 1;
            return profile.WriteProfileInt("Preferences", "Always On Top", 1) ? 1 : 0;
        };
        EXPECT_EQ(c.writtenByRoot ? write() : ordinary_user::Run(write), 0) << "a write succeeded";
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LinesIn(said), 1) << said;
        if (c.writtenByRoot) {
            EXPECT_THAT(said, testing::HasSubstr("nothing is saved"));
            EXPECT_EQ(ordinary_user::RootsPathsIn(home), std::vector<fs::path>{});
        }
        EXPECT_EQ(temp.Read("root's/root's file"), kOldText);
        EXPECT_EQ(temp.Read("home/user's file"), kOldText);
        EXPECT_FALSE(fs::exists(roots / "missing"));
        EXPECT_FALSE(fs::exists(home / "missing"));
        EXPECT_EQ(RegularFilesIn(roots), std::vector<fs::path>{roots / "root's file"});
    }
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
// The next write removes those, and only those: hidden files of this program's own name and mark, regular
// files, whose writer is gone. A writer at work holds a lock on its file. The files a user keeps beside the
// profile (backups, copies, dated versions) stay as they are, byte for byte.
TEST_F(ProfileFilesTest, TheNextWriteRemovesTheTemporaryFilesOfKilledWritersAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool removed;
    };
    const auto regular = [](const fs::path& path) {
        std::ofstream(path, std::ios::binary) << kOldText << path.filename().string() << '\0' << "\r\n";
    };
    int writerAtWork = -1;
    const Case cases[] = {
        {".numivox.INI.numivox-partial-aB3xYz", regular, true},
        {".numivox.INI.numivox-partial-000000", regular, true},
        {"numivox.INI.backup", regular, false},
        {"numivox.INI.before", regular, false},
        {"numivox.INI.202405", regular, false},
        {"numivox.INI.bak", regular, false},
        {"numivox.INI.aB3xYz", regular, false},
        {"numivox.INI~", regular, false},
        {"numivox.INI.numivox-partial-aB3xYz", regular, false},
        {".numivox.INI.numivox-partial-aB3xY", regular, false},
        {".numivox.INI.numivox-partial-aB3xYz7", regular, false},
        {".numivox.INI.numivox-partial-aB3-Yz", regular, false},
        {".other.INI.numivox-partial-aB3xYz", regular, false},
        {".numivox.ini.numivox-partial-aB3xYz", regular, false},
        {".numivox.INI.numivox-partial-Dir123", [](const fs::path& path) { fs::create_directory(path); },
         false},
        {".numivox.INI.numivox-partial-Lnk123",
         [&regular](const fs::path& path) {
             regular(path.parent_path() / "kept");
             fs::create_symlink("kept", path);
         },
         false},
        {".numivox.INI.numivox-partial-Live12",
         [&](const fs::path& path) {
             regular(path);
             writerAtWork = open(path.c_str(), O_RDONLY | O_CLOEXEC);
             flock(writerAtWork, LOCK_EX);
         },
         false},
    };
    for (const Case& c : cases) c.make(folder / c.name);
    TempFolder before;
    fs::copy(folder.Path(), before.Path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    ASSERT_TRUE(profile.WriteProfileInt("Preferences", "Always On Top", 0));
    close(writerAtWork);
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / c.name)), !c.removed) << c.name;
        if (!c.removed && fs::is_regular_file(fs::symlink_status(folder / c.name))) {
            EXPECT_EQ(folder.Read(c.name), before.Read(c.name)) << c.name;
        }
    }
    EXPECT_EQ(folder.Read("kept"), before.Read("kept"));
    EXPECT_EQ(profile.GetProfileInt("Preferences", "Always On Top", 1), 0);
}

// A write must not hand the user's settings to whoever wrote them last, nor change who may read them: a
// replaced profile keeps its owner, its group and its mode; a new one is the writer's alone. Where the
// writer cannot give the new file the owner (an ordinary user, another user's file that everyone may
// write), the file is not written, as a read-only one. The writer's own file in a group the writer is not in
// (copied in with sudo, then handed over) is written as an editor saves it: in the writer's group.
TEST_F(ProfileFilesTest, AReplacedProfileKeepsItsOwnerGroupAndMode) {
    struct Case {
        const char* name;
        mode_t mode;              // 0: no profile yet
        bool ownedByAnotherUser;  // else by the test's user
        bool writtenByThatOtherUser;
        bool written;
        mode_t modeAfter;
        bool inTheTestUsersGroup = false;  // the other user's file, in a group that user is not in
    };
    const uid_t me = geteuid();
    const gid_t myGroup = getegid();
    std::vector<Case> cases = {
        {"new profile", 0, false, false, true, 0600}, {"0644", 0644, false, false, true, 0644},
        {"0640", 0640, false, false, true, 0640},     {"0664", 0664, false, false, true, 0664},
        {"0600", 0600, false, false, true, 0600},
    };
    // Root writes as under "sudo -E" with the user's profile; the user is "nobody", and the file stays
    // theirs.
    if (ordinary_user::TestsRunAsRoot()) {
        cases.push_back({"root writes the user's 0644 profile", 0644, true, false, true, 0644});
        cases.push_back({"root writes the user's 0600 profile", 0600, true, false, true, 0600});
        cases.push_back({"the user writes root's 0666 profile", 0666, false, true, false, 0666});
        cases.push_back(
            {"the user writes their 0644 profile in root's group", 0644, true, true, true, 0644, true});
        cases.push_back(
            {"the user writes their 0600 profile in root's group", 0600, true, true, true, 0600, true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        if (c.mode != 0) {
            folder.Write(file.filename(), kOldText);
            chmod(file.c_str(), c.mode);
        }
        if (c.ownedByAnotherUser) ordinary_user::Give(file);
        if (c.inTheTestUsersGroup) chown(file.c_str(), -1, myGroup);
        if (c.writtenByThatOtherUser) ordinary_user::Give(folder.Path());
        const struct stat before = StatusOf(file);
        testing::internal::CaptureStderr();
        const auto write = [this] {
            return IniProfile(file).WriteProfileInt("Preferences", "Always On Top", 0) ? 0 : 1;
        };
        const int result = c.writtenByThatOtherUser ? ordinary_user::Run(write) : write();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.written ? 0 : 1);
        EXPECT_EQ(LinesIn(said), c.written ? 0 : 1) << said;
        const struct stat after = StatusOf(file);
        EXPECT_EQ(after.st_mode & 07777, c.modeAfter);
        EXPECT_EQ(after.st_uid, c.mode == 0 ? me : before.st_uid);
        EXPECT_EQ(after.st_gid, c.mode == 0             ? myGroup
                                : c.inTheTestUsersGroup ? ordinary_user::kNobody
                                                        : before.st_gid);
        EXPECT_EQ(folder.Read(file.filename()),
                  c.written ? std::string(c.mode == 0 ? "[Preferences]\n" : kOldText) + "Always On Top=0\n"
                            : kOldText);
        EXPECT_EQ(RegularFilesIn(folder.Path()), std::vector<fs::path>{file});
        if (c.writtenByThatOtherUser) chown(folder.Path().c_str(), me, myGroup);
    }
}

// A link's target is replaced in its own folder, and keeps its own mode.
TEST_F(ProfileFilesTest, ALinkedProfileKeepsItsTargetsMode) {
    fs::create_directory(folder / "dotfiles");
    folder.Write("dotfiles/numivox.INI", kOldText);
    chmod((folder / "dotfiles/numivox.INI").c_str(), 0644);
    fs::create_symlink("dotfiles/numivox.INI", file);
    ASSERT_TRUE(profile.WriteProfileInt("Preferences", "Always On Top", 0));
    EXPECT_EQ(StatusOf(folder / "dotfiles/numivox.INI").st_mode & 07777, 0644u);
    EXPECT_TRUE(fs::is_symlink(file));
}

// Far above the largest profile the program writes: such a file is no profile of the program's, and reading
// it whole (a sparse 2 GB file) took gigabytes and many seconds at every read. It is neither read nor
// written, one line says so, and the program runs on the defaults, as for a FIFO.
TEST_F(ProfileFilesTest, AProfileAboveTheSizeCapIsNeitherReadNorWritten) {
    constexpr off_t kCap = off_t{16} << 20;
    for (const off_t size : {kCap + 1, off_t{2} << 30}) {
        SCOPED_TRACE(size);
        fs::remove(file);
        folder.Write(file.filename(), kOldText);
        ASSERT_EQ(truncate(file.c_str(), size), 0);
        const struct stat before = StatusOf(file);
        IniProfile huge(file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(huge.GetProfileInt("Preferences", "Speak On Input", 0), 0);
        EXPECT_FALSE(huge.WriteProfileString("History Entries", "Entry 0", "1+1"));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LinesIn(said), 1) << said;
        EXPECT_THAT(said, testing::HasSubstr("16 MiB"));
        const struct stat after = StatusOf(file);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, size);
        EXPECT_EQ(after.st_blocks, before.st_blocks);
        EXPECT_EQ(RegularFilesIn(folder.Path()), std::vector<fs::path>{file});
    }
}

// A write that would take a profile above the cap is refused: the next read would refuse the whole file.
TEST_F(ProfileFilesTest, AWriteThatWouldPassTheSizeCapIsRefusedAndTheProfileStaysReadable) {
    const std::string nearlyFull = "[Big]\nKey=" + std::string((16 << 20) - 20, 'x') + "\n";
    folder.Write(file.filename(), nearlyFull);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(profile.WriteProfileString("History Entries", "Entry 0", std::string(100, '1')));
    EXPECT_EQ(LinesIn(testing::internal::GetCapturedStderr()), 1);
    EXPECT_EQ(folder.Read(file.filename()), nearlyFull);
    EXPECT_EQ(profile.GetProfileString("Big", "Key").size(), nearlyFull.size() - 11);
}

// Where the user has no folder for settings, the start says so; the profile itself reads nothing, writes
// nothing and says nothing more.
TEST(ProfileWithoutAFile, ReadsTheDefaultsAndWritesNothingSilently) {
    IniProfile none{fs::path()};
    testing::internal::CaptureStderr();
    EXPECT_EQ(none.GetProfileInt("Preferences", "Always On Top", 7), 7);
    EXPECT_FALSE(none.WriteProfileInt("Preferences", "Always On Top", 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
