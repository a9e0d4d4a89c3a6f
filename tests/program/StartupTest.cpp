// The start: what it loads, and what a user sees on stderr when it cannot start properly (no X display,
// a program folder without its data).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/profile/TempFolder.h"
#include "tests/program/ProgramSession.h"

namespace {

using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

// SDL_mixer brings some 40 libraries; the program opens them in its sound module when sound is needed.
TEST(StartupTest, ProgramDoesNotLinkTheSoundLibraries) {
    std::string libraries;
    if (FILE* pipe = popen("ldd " NUMIVOX_PROGRAM, "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) libraries += buffer;
        pclose(pipe);
    }
    EXPECT_THAT(libraries, HasSubstr("libQt6Widgets")) << "ldd listed the libraries";
    EXPECT_THAT(libraries, Not(HasSubstr("libSDL2")));
}

TEST(StartupErrorsTest, WithoutAnXDisplayOneLineSaysSoAndTheProgramEndsWithStatusOne) {
    struct Case {
        const char* displaySetting;  // for env(1)
        const char* says;
    };
    const Case cases[] = {
        {"-u DISPLAY", "DISPLAY is not set"},
        {"DISPLAY=", "DISPLAY is not set"},
        {"DISPLAY=:64999", "cannot open the X display \":64999\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.displaySetting);
        TempFolder errors;
        const std::string command = std::string("env ") + c.displaySetting + " QT_QPA_PLATFORM=xcb " +
                                    NUMIVOX_PROGRAM + " 2>" + (errors / "stderr").string();
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string said = errors.Read("stderr");
        EXPECT_THAT(said, testing::StartsWith("numivox: "));
        EXPECT_THAT(said, HasSubstr(c.says));
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

TEST(StartupErrorsTest, ProgramFolderWithoutItsDataIsNamedOnStderrAndTheWindowStillShows) {
    ProgramSession session;
    const fs::path program = session.ProgramCopy(NUMIVOX_PROGRAM);
    auto running = session.StartKeepingStderr(program.string());

    const auto window = session.WaitForWindow("Numivox");
    ASSERT_TRUE(window);
    EXPECT_TRUE(session.CloseAndEndsWell(*running, *window));

    const std::string said = session.Stderr();
    EXPECT_THAT(said, HasSubstr("numivox: " + program.parent_path().string() + " has no Sound/ folder"));
    EXPECT_THAT(said, HasSubstr("no Help/ folder"));
}

}  // namespace
