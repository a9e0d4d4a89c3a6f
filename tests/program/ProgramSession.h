#pragma once

// One run of a numivox executable as a user starts it: a private X server, fresh settings with the window
// shown at once (no tray), SDL's dummy sound driver, and its stderr kept in a file.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/linux/IniProfile.h"
#include "tests/profile/TempFolder.h"
#include "tests/program/X11Harness.h"

class ProgramSession {
public:
    ProgramSession() : m_x(m_server.Display()) {
        std::filesystem::create_directories(m_home / "config");
        std::filesystem::create_directories(m_home / "runtime");
        std::filesystem::permissions(m_home / "runtime", std::filesystem::perms::owner_all);
        IniProfile(m_home / "config" / "numivox.INI").WriteProfileInt("Preferences", "Close To Tray Icon", 0);
    }

    // A fresh folder of this session, e.g. for a copy of the program.
    const TempFolder& Home() const { return m_home; }
    x11harness::XConnection& X() { return m_x; }

    void Start(const std::filesystem::path& executable) {
        m_program = std::make_unique<x11harness::Process>(
            std::vector<std::string>{"/bin/sh", "-c", "exec \"$0\" 2>\"$1\"", executable.string(),
                                     (m_home / "stderr").string()},
            Environment());
    }
    x11harness::Process& Program() { return *m_program; }
    std::string Stderr() const { return m_home.Read("stderr"); }

    std::map<std::string, std::string> Environment() const {
        return {{"DISPLAY", m_server.Display()},
                {"QT_QPA_PLATFORM", "xcb"},
                {"SDL_AUDIODRIVER", "dummy"},
                {"HOME", m_home.Path().string()},
                {"NUMIVOX_CONFIG_DIR", (m_home / "config").string()},
                {"NUMIVOX_MACHINE_KEYS", (m_home / "machine.ini").string()},
                {"XDG_RUNTIME_DIR", (m_home / "runtime").string()}};
    }

    std::optional<x11harness::Window> WaitForWindow(
        const std::string& name, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        std::optional<x11harness::Window> found;
        x11harness::WaitUntil([&] { return (found = m_x.MappedWindowNamed(name)).has_value(); }, timeout);
        return found;
    }

    // Closes the window as the window manager's close button does; true when the program then ends with 0.
    bool CloseAndEndsWell(const x11harness::Window& window) {
        m_x.RequestClose(window.id);
        return m_program->WaitForExit(std::chrono::seconds(30)) && m_program->ExitCode() == 0;
    }

private:
    TempFolder m_home;
    x11harness::XServer m_server;
    x11harness::XConnection m_x;
    std::unique_ptr<x11harness::Process> m_program;
};
