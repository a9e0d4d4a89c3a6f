#pragma once

// Runs of a numivox executable as a user starts it: a private X server without a tray, so that the window
// shows at once, a fresh home with its own settings, SDL's dummy sound driver, and a stand-in for the
// desktop's xdg-open that writes down the addresses it is given and its environment.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/IniProfile.h"
#include "tests/profile/TempFolder.h"
#include "tests/program/X11Harness.h"

// Long enough for a loaded machine and the sanitizer build.
inline constexpr std::chrono::seconds kPatience{30};

inline testing::AssertionResult EndsWithExitCodeZero(x11harness::Process& program) {
    if (!program.WaitForExit(kPatience)) return testing::AssertionFailure() << "the program is still running";
    if (program.ExitCode() != 0) return testing::AssertionFailure() << "exit code " << program.ExitCode();
    return testing::AssertionSuccess();
}

// What a shell command writes on its standard output; empty when it cannot be run.
inline std::string CommandOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

class ProgramSession {
public:
    explicit ProgramSession(const std::string& screen = x11harness::kDefaultScreen)
        : m_server(screen), m_x(m_server.Display()) {
        namespace fs = std::filesystem;
        fs::create_directories(m_home / "config");
        fs::create_directories(m_home / "runtime");
        fs::permissions(m_home / "runtime", fs::perms::owner_all);
        fs::create_directories(m_home / "bin");
        std::ofstream(m_home / "bin" / "xdg-open") << "#!/bin/sh\nenv -0 > '" << BrowserEnvironment().string()
                                                   << "'\necho \"$1\" >> '" << BrowserLog().string() << "'\n";
        fs::permissions(m_home / "bin" / "xdg-open", fs::perms::owner_all);
    }

    const TempFolder& Home() const { return m_home; }
    const std::string& Display() const { return m_server.Display(); }
    x11harness::XConnection& X() { return m_x; }

    // Runs the programs started from now on with that variable set.
    void SetVariable(const std::string& name, const std::string& value) { m_variables[name] = value; }

    std::map<std::string, std::string> Environment() const {
        std::map<std::string, std::string> environment = m_variables;
        environment.merge(
            std::map<std::string, std::string>{{"DISPLAY", m_server.Display()},
                                               {"PATH", (m_home / "bin").string() + ":" + getenv("PATH")},
                                               {"QT_QPA_PLATFORM", "xcb"},
                                               {"SDL_AUDIODRIVER", "dummy"},
                                               {"HOME", m_home.Path().string()},
                                               {"NUMIVOX_CONFIG_DIR", (m_home / "config").string()},
                                               {"NUMIVOX_MACHINE_KEYS", MachineKeys().string()},
                                               {"XDG_RUNTIME_DIR", (m_home / "runtime").string()}});
        return environment;
    }

    // Starts the program in the session's environment, with more variables where given.
    std::unique_ptr<x11harness::Process> Start(
        const std::string& program, std::vector<std::string> arguments = {},
        const std::map<std::string, std::string>& moreEnvironment = {}) {
        arguments.insert(arguments.begin(), program);
        std::map<std::string, std::string> environment = Environment();
        for (const auto& [name, value] : moreEnvironment) environment[name] = value;
        return std::make_unique<x11harness::Process>(arguments, environment);
    }
    // Starts the program with its stderr kept for Stderr().
    std::unique_ptr<x11harness::Process> StartKeepingStderr(const std::string& program) {
        return Start("/bin/sh", {"-c", "exec \"$0\" 2>\"$1\"", program, (m_home / "stderr").string()});
    }
    std::string Stderr() const { return m_home.Read("stderr"); }

    // A copy of the program in a folder of its own, with nothing beside it.
    std::filesystem::path ProgramCopy(const std::filesystem::path& program) const {
        const std::filesystem::path folder = m_home / "program";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(program, folder / "numivox");
        return folder / "numivox";
    }

    // A copy of the built program in a folder of its own, with the real clips and the given help pages beside
    // it.
    std::string ProgramWithHelp(const std::filesystem::path& built,
                                const std::map<std::string, std::string>& pages) const {
        const std::filesystem::path program = ProgramCopy(built), folder = program.parent_path();
        std::filesystem::create_directories(folder / "Help");
        std::filesystem::create_directory_symlink(built.parent_path() / "Sound", folder / "Sound");
        for (const auto& [name, text] : pages) std::ofstream(folder / "Help" / name) << text;
        return program.string();
    }

    std::optional<x11harness::Window> WaitForWindow(const std::string& name,
                                                    std::chrono::milliseconds timeout = kPatience) {
        std::optional<x11harness::Window> found;
        x11harness::WaitUntil([&] { return (found = m_x.MappedWindowNamed(name)).has_value(); }, timeout);
        return found;
    }

    // Closes the window as the window manager's close button does; the program should then end with 0.
    testing::AssertionResult CloseAndEndsWell(x11harness::Process& program,
                                              const x11harness::Window& window) {
        m_x.RequestClose(window.id);
        return EndsWithExitCodeZero(program);
    }

    // The desktop around the program: a window manager, a tray, and a user's clicks and keys.
    std::optional<x11harness::Window> WaitForShownWindow(const std::string& name) {
        std::optional<x11harness::Window> found;
        x11harness::WaitUntil([&] { return (found = X().ShownWindowNamed(name)).has_value(); }, kPatience);
        return found;
    }
    bool WaitUntilNotMapped(const std::string& name) {
        return x11harness::WaitUntil([&] { return !X().MappedWindowNamed(name); }, kPatience);
    }

    // trayer as the desktop's notification area: a panel at the top right of the screen.
    std::unique_ptr<x11harness::Process> StartTray() {
        auto tray = std::make_unique<x11harness::Process>(
            std::vector<std::string>{"/usr/bin/trayer", "--edge", "top", "--align", "right", "--widthtype",
                                     "pixel", "--width", "200", "--height", "32"},
            Environment());
        EXPECT_TRUE(WaitForWindow("panel"));
        return tray;
    }
    // The program's icon: a small window of the program inside the tray's current panel.
    std::optional<x11harness::Window> TrayIcon() {
        const std::vector<x11harness::Window> windows = X().Windows();
        const auto panel = std::find_if(windows.begin(), windows.end(), [](const x11harness::Window& window) {
            return window.mapped && window.name == "panel";
        });
        if (panel == windows.end()) return std::nullopt;
        std::map<xcb_window_t, xcb_window_t> parents;
        for (const x11harness::Window& window : windows) parents[window.id] = window.parent;
        const auto inPanel = [&](xcb_window_t id) {
            for (; id != 0; id = parents[id])
                if (id == panel->id) return true;
            return false;
        };
        for (const x11harness::Window& window : windows)
            if (window.mapped && window.className == "numivox" && window.width <= 32 && window.height <= 32 &&
                inPanel(window.id))
                return window;
        return std::nullopt;
    }
    std::optional<x11harness::Window> WaitForTrayIcon() {
        std::optional<x11harness::Window> icon;
        x11harness::WaitUntil([&] { return (icon = TrayIcon()).has_value(); }, kPatience);
        return icon;
    }
    // A left click on the icon; the window that it opens.
    std::optional<x11harness::Window> OpenFromTheTray(const x11harness::Window& icon) {
        Click(icon, 1);
        return WaitForShownWindow("Numivox");
    }
    // Clicks the middle of the window with a mouse button: 1 left, 3 right.
    void Click(const x11harness::Window& window, int button) {
        Xdotool({"mousemove", "--window", std::to_string(window.id), std::to_string(window.width / 2),
                 std::to_string(window.height / 2), "click", std::to_string(button)});
    }
    void Xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "/usr/bin/xdotool");
        x11harness::Process xdotool(arguments, Environment());
        ASSERT_TRUE(xdotool.WaitForExit(kPatience));
    }

    // openbox as the desktop's window manager: it keeps the layers, the owned windows above their owners and
    // the stacking order. A window mapped while it is still starting may never be shown, so this waits until
    // it has run its start-up command.
    std::unique_ptr<x11harness::Process> StartWindowManager() {
        const std::filesystem::path ready = Home() / "openbox-ready";
        auto windowManager = std::make_unique<x11harness::Process>(
            std::vector<std::string>{"/usr/bin/openbox", "--startup", "touch " + ready.string()},
            Environment());
        EXPECT_TRUE(x11harness::WaitUntil(
            [&] { return std::filesystem::exists(ready) && X().WindowManagerRunning(); }, kPatience));
        return windowManager;
    }

    void StorePreference(const std::string& key, int value) {
        Profile().WriteProfileInt("Preferences", key, value);
    }
    std::string Stored(const std::string& section, const std::string& key) const {
        return Profile().GetProfileString(section, key);
    }
    IniProfile Profile() const { return IniProfile(m_home / "config" / "numivox.INI"); }
    std::filesystem::path MachineKeys() const { return m_home / "machine.ini"; }
    // Where the stand-in for xdg-open writes the addresses it is given.
    std::filesystem::path BrowserLog() const { return m_home / "browser.log"; }
    // Where it writes its environment (env -0), before the address.
    std::filesystem::path BrowserEnvironment() const { return m_home / "browser.env"; }

private:
    TempFolder m_home;
    std::map<std::string, std::string> m_variables;
    x11harness::XServer m_server;
    x11harness::XConnection m_x;
};
