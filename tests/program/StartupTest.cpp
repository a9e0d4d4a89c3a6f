// The start: what it loads, and what a user sees on stderr when it cannot start properly (no X display,
// a program folder without its data).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/profile/TempFolder.h"
#include "tests/program/ProgramSession.h"

namespace {

using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

// SDL_mixer brings some 40 libraries; the program opens them in its sound module when sound is needed.
TEST(StartupTest, ProgramDoesNotLinkTheSoundLibraries) {
    const std::string libraries = CommandOutput("ldd " NUMIVOX_PROGRAM);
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

// Xvfb resets when its last client leaves; started with -terminate it ends instead, so that a reset cannot
// go unseen. With no other client, the program's display check makes the server's first connection: closed
// before Qt's own connection is made, it would end the server under Qt. The audit lines count the
// connections, so that this test connects only once the program has made both.
TEST(StartupTest, OnALoneXServerTheWindowComesUp) {
    ProgramSession session;
    const fs::path audit = session.Home() / "audit.log";
    std::string number;
    const auto server =
        x11harness::StartAnnouncing({"/bin/sh", "-c", "exec /usr/bin/Xvfb \"$@\" 2>\"$0\"", audit.string(),
                                     "-displayfd", "%fd", "-terminate", "-audit", "4", "-nolisten", "tcp"},
                                    number);
    ASSERT_FALSE(number.empty()) << "Xvfb gave no display";
    const std::string display = ":" + number;
    auto program = session.Start(NUMIVOX_PROGRAM, {}, {{"DISPLAY", display}});

    const auto connections = [&] {
        const std::string lines = session.Home().Read(audit);
        std::size_t count = 0;
        for (auto at = lines.find(" connected"); at != std::string::npos;
             at = lines.find(" connected", at + 1))
            ++count;
        return count;
    };
    x11harness::WaitUntil([&] { return connections() >= 2 || !program->Running() || !server->Running(); },
                          kPatience);
    ASSERT_TRUE(server->Running()) << session.Home().Read(audit);
    ASSERT_TRUE(program->Running());
    x11harness::XConnection x(display);
    std::optional<x11harness::Window> window;
    x11harness::WaitUntil([&] { return (window = x.MappedWindowNamed("Numivox")).has_value(); }, kPatience);
    ASSERT_TRUE(window);
    x.RequestClose(window->id);
    EXPECT_TRUE(EndsWithExitCodeZero(*program));
}

}  // namespace
