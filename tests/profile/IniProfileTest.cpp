/*
 * Tests a file-backed profile that reads and writes integers and strings by section and key, and
 * that picks up changes made to the file between calls. Each fixture test points a profile at a
 * file in a fresh temporary folder, and the file does not exist at first. Tests then write the
 * file directly or through the profile, and check defaults, number parsing, group reads and
 * writes, permissions, unreadable or unwritable paths, large files, and that unchanged writes
 * leave the file in place.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/linux/IniProfile.h"
#include "profile/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Keeps the permission, setuid, setgid and sticky bits. If stat fails, the zeroed struct gives
// mode 0, which no expectation here matches.
mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// Declaration order builds folder first, then file from it, then profile from file.
class IniProfileTest : public testing::Test {
protected:
    TempFolder folder;
    fs::path file = folder / "numivox.INI";
    IniProfile profile{file};
};

struct IntKey {
    const char* section;
    const char* key;
    int defaultValue;
};

// Every integer key the program reads, with its default.
const IntKey kIntKeys[] = {
    {"Preferences", "Show Calculator Buttons", 1},
    {"Preferences", "Speak On Input", 0},
    {"Preferences", "Always On Top", 1},
    {"Preferences", "Close To Tray Icon", 1},
    {"Preferences", "Convert Type", 0},
    {"Window Position", "X", -999},
    {"Window Position", "Y", -999},
    {"WebCheck", "Status", 0},
};

TEST_F(IniProfileTest, ProfilesWithoutTheKeysGiveEveryDefault) {
    const std::string kFiles[] = {
        "",  // empty
        "\x7f"
        "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0\x10\x10\0\0\0\0\0\0"s,  // binary
        "[Preferences]\nShow Calculator Butt",                                        // truncated
        "[Preferences\n[Window Position]X\n[WebCheck]\nStatus\nConvert In\n",         // no values at all
    };
    EXPECT_FALSE(fs::exists(file));
    // Variant -1 runs before anything is written, so the missing file is checked first. Each later
    // variant overwrites the file with the next text.
    for (int variant = -1; variant < static_cast<int>(std::size(kFiles)); ++variant) {
        if (variant >= 0) folder.Write(file.filename(), kFiles[variant]);  // -1: the file is missing
        for (const IntKey& key : kIntKeys)
            EXPECT_EQ(profile.GetProfileInt(key.section, key.key, key.defaultValue), key.defaultValue)
                << "file " << variant << ": " << key.key;
        EXPECT_EQ(profile.GetProfileString("Preferences", "Convert In", "1"), "1");
        // With no default given, a missing string reads as "".
        EXPECT_EQ(profile.GetProfileString("VersionNoCheck", "Stamp"), "");
        EXPECT_EQ(profile.GetProfileString("History Entries", "Entry 0"), "");
    }
}

TEST_F(IniProfileTest, ReadingNeverCreatesTheFile) {
    // Reads of both kinds run against a file that does not exist; neither may create it.
    profile.GetProfileInt("Preferences", "Always On Top", 1);
    profile.GetProfileString("Preferences", "Convert In", "1");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(IniProfileTest, IntegersAreOnlyWholeDecimalNumbersInRange) {
    struct Case {
        std::string stored;
        int expected;
    };
    constexpr int kDefault = 7;
    // Only an optional sign, decimal digits, surrounding blanks and one pair of quotes are
    // accepted. Anything else, or a number outside int, gives the default: "2147483648" is INT_MAX
    // + 1, so it falls back to 7, while "-2147483648" fits as INT_MIN.
    const Case kCases[] = {
        {"5", 5},
        {"-999", -999},
        {" 42 ", 42},
        {"+3", 3},
        {"\"12\"", 12},
        {"0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"", kDefault},
        {"12abc", kDefault},
        {"0x10", kDefault},
        {"1e3", kDefault},
        {"1.5", kDefault},
        {"--5", kDefault},
        {"+-5", kDefault},
        {"+", kDefault},
        {"-", kDefault},
        {"abc", kDefault},
        {"2147483648", kDefault},
        {"-2147483649", kDefault},
        {"99999999999999999999", kDefault},
        {"4 2", kDefault},
    };
    for (const Case& c : kCases) {
        // Each case rewrites the whole file, so no earlier value can leak into the next case.
        folder.Write(file.filename(), "[S]\nk=" + c.stored + "\n");
        EXPECT_EQ(profile.GetProfileInt("S", "k", kDefault), c.expected) << '"' << c.stored << '"';
    }
}

TEST_F(IniProfileTest, IntegersAreWrittenAsDecimalText) {
    ASSERT_TRUE(profile.WriteProfileInt("Window Position", "X", -999));
    ASSERT_TRUE(profile.WriteProfileInt("Window Position", "Y", INT_MIN));
    // Both keys land in the one section, in write order, as plain decimal text that keeps
    // INT_MIN's sign.
    EXPECT_EQ(folder.Read(file.filename()), "[Window Position]\nX=-999\nY=-2147483648\n");
    EXPECT_EQ(profile.GetProfileInt("Window Position", "X", 0), -999);
    EXPECT_EQ(profile.GetProfileInt("Window Position", "Y", 0), INT_MIN);
}

TEST_F(IniProfileTest, ValuesOfAnyLengthComeBackWhole) {
    // Lengths just below, at and above 4096, at 8192 and far beyond must all come back unchanged.
    for (const std::size_t length : {4095u, 4096u, 5000u, 8192u, 100000u}) {
        const std::string value(length, '9');
        ASSERT_TRUE(profile.WriteProfileString("Preferences", "Convert In", value));
        EXPECT_EQ(profile.GetProfileString("Preferences", "Convert In", "1"), value) << length;
    }
}

TEST_F(IniProfileTest, SeveralKeysReadTogetherAsEachAlone) {
    // Key names here differ in letter case from the ones stored in the file below.
    const std::vector<std::string> keys = {"Entry 0", "ENTRY 1", "Entry 2", "Entry 3"};
    // Without a file, the result still holds one empty string per key, in order.
    EXPECT_EQ(profile.GetProfileStrings("History Entries", keys), std::vector<std::string>(4));  // no file
    folder.Write(file.filename(),
                 "[history entries]\r\nentry 1=1+2\r\nEntry 3= 2x3 \r\n[Other]\r\nEntry 0=x\r\n");
    EXPECT_EQ(profile.GetProfileStrings("History Entries", keys),
              (std::vector<std::string>{"", "1+2", "", "2x3"}));
    // Reading one key alone must give the same result as reading it in a group.
    for (const std::string& key : keys)
        EXPECT_EQ(profile.GetProfileString("History Entries", key),
                  profile.GetProfileStrings("History Entries", {key})[0]);
}

TEST_F(IniProfileTest, EveryReadSeesEarlierWritesByOthers) {
    ASSERT_TRUE(profile.WriteProfileInt("Preferences", "Always On Top", 1));
    // A second profile on the same file writes behind the first one's back; the first must then
    // read the new value rather than a remembered one.
    IniProfile other(file);
    ASSERT_TRUE(other.WriteProfileInt("Preferences", "Always On Top", 0));
    EXPECT_EQ(profile.GetProfileInt("Preferences", "Always On Top", 1), 0);
    // A hand edit with lower case, blanks and CRLF must show up in the next read.
    folder.Write(file.filename(), "[preferences]\r\nalways on top = 2\r\n");  // an edit by hand
    EXPECT_EQ(profile.GetProfileInt("Preferences", "Always On Top", 1), 2);
}

// A value written again unchanged (the program folder at every start) must not pay for a replacement;
// a replacement would leave the hard link behind on the old file.
TEST_F(IniProfileTest, AnUnchangedValueLeavesTheFileInPlace) {
    ASSERT_TRUE(profile.WriteProfileString("Preferences", "Convert In", "12.5"));
    const fs::path link = folder / "link";
    // The hard link shares the file's inode. If a write replaces the file with a new one, the link
    // stays on the old inode, so fs::equivalent shows whether the file was replaced.
    fs::create_hard_link(file, link);
    ASSERT_TRUE(profile.WriteProfileString("Preferences", "Convert In", "12.5"));
    EXPECT_TRUE(fs::equivalent(file, link));
    ASSERT_TRUE(profile.WriteProfileString("Preferences", "Convert In", "13"));
    // A changed value is expected to replace the file, leaving the link on the old copy.
    EXPECT_FALSE(fs::equivalent(file, link));
    EXPECT_EQ(profile.GetProfileString("Preferences", "Convert In"), "13");
}

TEST(IniProfileFolders, FirstWriteCreatesAPrivateFolderAndFile) {
    TempFolder folder;
    const fs::path file = folder / "config" / "numivox" / "numivox.INI";
    IniProfile profile(file);
    ASSERT_TRUE(profile.WriteProfileString("VersionNoCheck", "Stamp", "NXVersionStamp3"));
    // The write created both missing folders and the file, each private to its owner.
    EXPECT_EQ(ModeOf(folder / "config"), 0700u);
    EXPECT_EQ(ModeOf(file.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(file), 0600u);
    // Nothing but the file itself is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(IniProfileFolders, AFolderThatCannotBeWrittenFailsTheWriteWithOneLine) {
    TempFolder folder;
    // A plain file at the folder's path makes creating the folder fail.
    folder.Write("blocked", "a file where the folder should be");
    IniProfile profile(folder / "blocked" / "numivox.INI");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(profile.WriteProfileInt("Preferences", "Always On Top", 0));
    const std::string output = testing::internal::GetCapturedStderr();
    // The failure must print exactly one line to stderr.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    // The blocking file keeps its contents, and the failed write does not show up in reads.
    EXPECT_EQ(folder.Read("blocked"), "a file where the folder should be");
    EXPECT_EQ(profile.GetProfileInt("Preferences", "Always On Top", 1), 1);
}

TEST_F(IniProfileTest, AFileThatCannotBeReadIsNeverOverwritten) {
    fs::create_directory(file);  // a folder cannot be read as a file
    testing::internal::CaptureStderr();
    // The write must fail, and report on stderr, rather than replace a file it could not read.
    EXPECT_FALSE(profile.WriteProfileString("S", "k", "v"));
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(profile.GetProfileString("S", "k", "default"), "default");
    // The folder is still there, so nothing was put in its place.
    EXPECT_TRUE(fs::is_directory(file));
}

// Below the 16 MiB cap (ProfileFilesTest holds the files above it).
TEST_F(IniProfileTest, ALargeFileBelowTheSizeCapIsReadAndKeptWhole) {
    // 12 MiB of varying filler bytes, large yet below the cap.
    std::string junk(12 << 20, '\0');
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 2654435761u) >> 13);
    // The newline ends the filler's last line so that the header starts a line of its own.
    const std::string contents = junk + "\n[Preferences]\nSpeak On Input=1\n";
    folder.Write(file.filename(), contents);
    EXPECT_EQ(profile.GetProfileInt("Preferences", "Speak On Input", 0), 1);
    ASSERT_TRUE(profile.WriteProfileInt("Preferences", "Always On Top", 0));
    const std::string after = folder.Read(file.filename());
    // The file grows by exactly the one new key line, and the filler before it stays byte for
    // byte.
    EXPECT_EQ(after.size(), contents.size() + std::string("Always On Top=0\n").size());
    EXPECT_TRUE(after.compare(0, junk.size(), junk) == 0);
    EXPECT_EQ(profile.GetProfileInt("Preferences", "Always On Top", 1), 0);
}

TEST_F(IniProfileTest, AGroupWithAValueTheFileCannotHoldWritesNothing) {
    // Sets a known value, so the check below can tell whether the refused group changed it.
    ASSERT_TRUE(profile.WriteProfileInt("Preferences", "Convert Type", 1));
    testing::internal::CaptureStderr();
    // The first write in the group is valid, but the second holds a line break the file cannot
    // store, so the whole group must fail.
    EXPECT_FALSE(profile.WriteProfileStrings(
        {{"Preferences", "Convert Type", "3"}, {"Preferences", "Convert In", "two\nlines"}}));
    // Captured only to keep the expected error message out of the test output.
    testing::internal::GetCapturedStderr();
    // The earlier 1 remains, showing the valid write in the group was not kept.
    EXPECT_EQ(profile.GetProfileInt("Preferences", "Convert Type", 0), 1);
}

}  // namespace
