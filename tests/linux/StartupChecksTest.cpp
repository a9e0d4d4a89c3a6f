/*
 * Tests two startup checks: XDisplayCheck, for the display named by DISPLAY, and
 * MissingDataProblem, for the Sound and Help folders of a program folder. Each returns an empty
 * string when all is well, and otherwise a one-line message. The tests look for phrases in that
 * message, not its whole text. Folders are built in a TempFolder, and the working display comes
 * from a private X server of the harness.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/linux/StartupChecks.h"
#include "platform/linux/XDisplayCheck.h"
#include "profile/TempFolder.h"
#include "program/X11Harness.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

TEST(XDisplayCheckTest, UnsetOrUnreachableDisplayIsNamedWithTheFix) {
    struct Case {
        const char* display;
        std::string says;
    };
    // A null pointer and an empty string both count as unset. The message quotes the display name
    // it tried. The last row is not a display name at all.
    const std::vector<Case> cases = {
        {nullptr, "DISPLAY is not set"},
        {"", "DISPLAY is not set"},
        {":64999", "cannot open the X display \":64999\""},
        {"no display at all", "cannot open the X display \"no display at all\""},
    };
    for (const Case& c : cases) {
        const std::string problem = XDisplayCheck(c.display).Problem();
        EXPECT_THAT(problem, HasSubstr(c.says)) << (c.display ? c.display : "(unset)");
        // Every failing case must also tell the user to set DISPLAY.
        EXPECT_THAT(problem, HasSubstr("set DISPLAY")) << "says how to fix it";
        EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";
    }
}

TEST(XDisplayCheckTest, RunningServerIsNoProblem) {
    x11harness::XServer server;
    EXPECT_EQ(XDisplayCheck(server.Display().c_str()).Problem(), "");
}

TEST(MissingDataProblemTest, NamesEachMissingFolderOnOneLine) {
    struct Case {
        std::vector<std::string> folders;  // created in the program folder
        std::vector<std::string> named;
        std::vector<std::string> notNamed;
    };
    // A folder a row creates must not be named. The lower-case row shows that sound and help do
    // not stand in for Sound and Help.
    const std::vector<Case> cases = {
        {{"Sound"}, {"no Help/ folder"}, {"Sound/"}},
        {{"Help"}, {"no Sound/ folder"}, {"Help/"}},
        {{}, {"no Sound/ folder", "no Help/ folder"}, {}},
        {{"sound", "help"}, {"no Sound/ folder", "no Help/ folder"}, {}},  // names are case-sensitive
    };
    for (const Case& c : cases) {
        TempFolder program;
        for (const std::string& folder : c.folders) fs::create_directory(program / folder);
        const std::string problem = MissingDataProblem(program.Path());
        // The message names the program folder it looked in.
        EXPECT_THAT(problem, HasSubstr(program.Path().string()));
        for (const std::string& text : c.named) EXPECT_THAT(problem, HasSubstr(text));
        for (const std::string& text : c.notNamed) EXPECT_THAT(problem, Not(HasSubstr(text)));
        EXPECT_EQ(problem.find('\n'), std::string::npos);
    }
}

TEST(MissingDataProblemTest, BothFoldersAreNoProblemAndAFileIsNoFolder) {
    TempFolder program;
    fs::create_directory(program / "Sound");
    // A plain file called Help still counts as missing, so the check tests for a directory and not
    // just for a name.
    program.Write("Help", "not a folder");
    EXPECT_THAT(MissingDataProblem(program.Path()), HasSubstr("no Help/ folder"));

    fs::remove(program / "Help");
    fs::create_directory(program / "Help");
    EXPECT_EQ(MissingDataProblem(program.Path()), "");
}

}  // namespace
