// The installation as a user gets it: cmake --install into a temporary root, the installed program started
// through its command link on a private X server, the desktop files checked by their validators, and the
// Debian package compared with the installation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/profile/TempFolder.h"
#include "tests/program/ProgramSession.h"

namespace {

using namespace std::chrono_literals;
using namespace x11harness;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

struct CommandResult {
    int status;
    std::string output;  // stdout and stderr
};

// Runs the command through the shell with stderr merged into stdout, reading in 4096-byte chunks
// until fread returns 0. The status is pclose's wait status, so 0 means a normal exit with code 0.
// If popen fails, the status stays -1 and the output stays empty.
CommandResult RunCommand(const std::string& command) {
    CommandResult result{-1, {}};
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
            result.output.append(buffer, got);
        result.status = pclose(pipe);
    }
    return result;
}

// Binary mode keeps the bytes unchanged for exact comparisons; a missing file yields an empty
// string.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every path below root, relative to it, folders included.
std::set<std::string> PathsBelow(const fs::path& root) {
    // Each path is made relative without a leading separator; for example, root/a/b is stored as
    // "a/b".
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        paths.insert(entry.path().lexically_relative(root).string());
    return paths;
}

// Empty parts are dropped, so "a,,b," splits into {"a", "b"}, and a trailing newline in command
// output adds nothing.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

class InstallTest : public testing::Test {
protected:
    // One installation for the whole suite: installing takes a while.
    static void SetUpTestSuite() {
        // The stage is owned through this raw pointer and deleted in TearDownTestSuite. DESTDIR
        // makes cmake place the whole prefix under the stage, and the install output is attached
        // to a failure.
        s_stage = new TempFolder;
        const CommandResult install = RunCommand("DESTDIR=" + s_stage->Path().string() +
                                                 " " CMAKE_COMMAND " --install " NUMIVOX_BUILD_DIR);
        ASSERT_EQ(install.status, 0) << install.output;
    }
    static void TearDownTestSuite() {
        delete s_stage;
        s_stage = nullptr;
    }

    static const fs::path& Stage() { return s_stage->Path(); }
    // The installation prefix inside the temporary root.
    static fs::path Prefix() { return Stage() / fs::path(NUMIVOX_INSTALL_PREFIX).relative_path(); }
    // The executable, its sound module and the data folders all sit here, while bin holds only a
    // link.
    static fs::path ProgramFolder() { return Prefix() / "lib" / "numivox"; }
    // Sessions read autostart entries from /etc/xdg; a prefix other than /usr keeps its own etc/.
    static fs::path AutostartEntry() {
        // With the /usr prefix, system configuration goes to /etc, which the stage holds directly.
        // Any other prefix, such as /opt/numivox, keeps it under stage/opt/numivox/etc.
        const fs::path etc = fs::path(NUMIVOX_INSTALL_PREFIX) == "/usr" ? Stage() / "etc" : Prefix() / "etc";
        return etc / "xdg" / "autostart" / "numivox.desktop";
    }

private:
    static TempFolder* s_stage;
};

TempFolder* InstallTest::s_stage = nullptr;

TEST_F(InstallTest, ProgramFolderHoldsTheExecutableItsSoundModuleAndItsData) {
    EXPECT_TRUE(fs::is_regular_file(ProgramFolder() / "numivox"));
    EXPECT_TRUE(fs::is_regular_file(ProgramFolder() / "numivox-sound.so"));
    const fs::path command = Prefix() / "bin" / "numivox";
    ASSERT_TRUE(fs::is_symlink(command));
    // An absolute link target would point outside the stage, so only a relative one survives
    // staging.
    EXPECT_TRUE(fs::read_symlink(command).is_relative()) << "a moved or staged installation keeps working";
    // canonical resolves the link, so both sides name the same real file.
    EXPECT_EQ(fs::canonical(command), fs::canonical(ProgramFolder() / "numivox"));

    for (const std::string& folder : Split(NUMIVOX_DATA_FOLDERS, ',')) {
        SCOPED_TRACE(folder);
        ASSERT_TRUE(fs::is_directory(ProgramFolder() / folder));
        // Compares the trees by relative path only: a missing or extra file fails, but file
        // contents are not compared.
        EXPECT_EQ(PathsBelow(ProgramFolder() / folder), PathsBelow(fs::path(NUMIVOX_BUILD_DIR) / folder));
    }
}

TEST_F(InstallTest, IconsCoverTheThemeSizesAndTheScalableDrawing) {
    const fs::path hicolor = Prefix() / "share" / "icons" / "hicolor";
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string side = std::to_string(size);
        const std::string png = ReadFile(hicolor / (side + "x" + side) / "apps" / "numivox.png");
        // At least 24 bytes are needed, because the height ends at byte 23.
        ASSERT_GE(png.size(), 24u) << side;
        // Bytes 1 to 3 of a PNG signature spell "PNG"; byte 0 is skipped.
        ASSERT_EQ(png.substr(1, 3), "PNG") << side;
        // The header chunk: width and height, big-endian, from byte 16.
        const auto number = [&](std::size_t at) {
            // Four bytes read most significant first; for example, 00 00 01 00 gives 256.
            return (static_cast<unsigned char>(png[at]) << 24) |
                   (static_cast<unsigned char>(png[at + 1]) << 16) |
                   (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
        };
        // Width, at bytes 16 to 19.
        EXPECT_EQ(number(16), size);
        // Height, at bytes 20 to 23.
        EXPECT_EQ(number(20), size);
    }
    // The scalable icon must be byte-identical to the source drawing.
    EXPECT_EQ(ReadFile(hicolor / "scalable" / "apps" / "numivox.svg"),
              ReadFile(fs::path(NUMIVOX_SOURCE_DIR) / "resources" / "art" / "icon-632.svg"));
}

TEST_F(InstallTest, DesktopEntriesAndMetadataPassTheirValidators) {
    const fs::path menuEntry = Prefix() / "share" / "applications" / "numivox.desktop";
    const fs::path metadata = Prefix() / "share" / "metainfo" / "example.numivox.Numivox.metainfo.xml";
    for (const fs::path& entry : {menuEntry, AutostartEntry()}) {
        // The validator exits non-zero on errors, and its messages go into the failure text.
        const CommandResult check = RunCommand("desktop-file-validate " + entry.string());
        EXPECT_EQ(check.status, 0) << entry << "\n" << check.output;
    }
    // --no-net keeps the metadata check offline, so it cannot depend on remote URLs.
    const CommandResult check = RunCommand("appstreamcli validate --no-net " + metadata.string());
    EXPECT_EQ(check.status, 0) << check.output;

    // What the validators do not check: where the entries put the program and what they start.
    EXPECT_THAT(ReadFile(menuEntry), HasSubstr("\nCategories=Utility;Calculator;\n"));
    EXPECT_THAT(ReadFile(menuEntry), HasSubstr("\nIcon=numivox\n"));
    EXPECT_THAT(ReadFile(menuEntry), HasSubstr("\nKeywords="));
    // The autostart entry must start the program with -startup.
    EXPECT_THAT(ReadFile(AutostartEntry()), HasSubstr("\nExec=numivox -startup\n"));
    EXPECT_THAT(ReadFile(metadata),
                HasSubstr("<launchable type=\"desktop-id\">numivox.desktop</launchable>"));
}

TEST_F(InstallTest, InstalledProgramStartsThroughItsLinkFindingItsDataAndItsSound) {
    ProgramSession session;
    // Starting through the bin link makes the program find its folder from the link, not from the
    // build tree.
    auto program = session.StartKeepingStderr(Prefix() / "bin" / "numivox");
    const auto window = session.WaitForWindow("Numivox");
    ASSERT_TRUE(window);
    // "7", then Enter speaks "=" and "7": the clips and the sound module must be found.
    for (const char* key : {"7", "Return"}) {
        // --sync waits until the window has focus, so the key reaches the program.
        Process xdotool({"/usr/bin/xdotool", "windowfocus", "--sync", std::to_string(window->id), "key", key},
                        session.Environment());
        ASSERT_TRUE(xdotool.WaitForExit(30s));
    }
    // A "Sound Problems" window appearing within 3 seconds means the clips or the module were not
    // found.
    EXPECT_FALSE(session.WaitForWindow("Sound Problems", 3s));
    EXPECT_TRUE(session.CloseAndEndsWell(*program, *window));

    const std::string said = session.Stderr();
    // The program's stderr must carry none of its complaints about the sound module or a missing
    // data folder.
    EXPECT_THAT(said, Not(HasSubstr("sound module")));
    for (const std::string& folder : Split(NUMIVOX_DATA_FOLDERS, ','))
        EXPECT_THAT(said, Not(HasSubstr("no " + folder + "/ folder")));
}

TEST_F(InstallTest, DebianPackageHoldsExactlyTheInstallationAndNamesItsLibraries) {
    TempFolder output;
    const CommandResult pack =
        RunCommand(CPACK_COMMAND " --config " NUMIVOX_BUILD_DIR "/CPackConfig.cmake -G DEB -B " +
                   output.Path().string());
    ASSERT_EQ(pack.status, 0) << pack.output;
    fs::path package;
    // Keeps the last .deb file the iteration reaches.
    for (const auto& entry : fs::directory_iterator(output.Path()))
        if (entry.path().extension() == ".deb") package = entry.path();
    ASSERT_FALSE(package.empty()) << pack.output;

    // Lines such as "drwxr-xr-x root/root 0 2026-01-01 12:00 ./usr/bin/ -> target": the sixth field.
    const CommandResult contents = RunCommand("dpkg-deb -c " + package.string());
    ASSERT_EQ(contents.status, 0) << contents.output;
    std::set<std::string> packaged;
    for (const std::string& line : Split(contents.output, '\n')) {
        std::istringstream fields(line);
        std::string field, path;
        // Reads six whitespace-separated fields, so field holds the sixth, the path. The "->
        // target" of a link lies past it.
        for (int i = 0; i < 6; ++i) fields >> field;
        // "./usr/bin/" becomes "usr/bin". "./" becomes empty and is skipped, so the paths match
        // PathsBelow's relative form.
        path = field.substr(field.starts_with("./") ? 2 : 0);
        if (!path.empty() && path.back() == '/') path.pop_back();
        if (!path.empty()) packaged.insert(path);
    }
    // The package must hold exactly the staged paths, folders included, nothing more or less.
    EXPECT_EQ(packaged, PathsBelow(Stage()));

    const CommandResult depends = RunCommand("dpkg-deb -f " + package.string() + " Depends");
    // Each name only has to appear somewhere in the Depends output; version constraints are not
    // checked.
    for (const char* library : {"libqt6widgets6", "libsdl2-mixer-2.0-0", "libxcb1", "fonts-liberation2"})
        EXPECT_THAT(depends.output, HasSubstr(library));
}

}  // namespace
