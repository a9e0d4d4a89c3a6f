#pragma once

// The buses a desktop session gives screen readers, for one private X display: a session bus, the
// accessibility bus that at-spi-bus-launcher starts on it, and accessibility switched on, as a desktop does
// when a screen reader runs.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/program/ProgramSession.h"

class AccessibilityBus {
public:
    // The environment of the display's programs: its X display and private folders.
    explicit AccessibilityBus(std::map<std::string, std::string> environment)
        : m_environment(std::move(environment)) {
        std::string address;
        m_sessionBus = x11harness::StartAnnouncing(
            {"/usr/bin/dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=%fd"}, address,
            m_environment);
        if (address.empty()) throw std::runtime_error("dbus-daemon gave no address");
        m_environment["DBUS_SESSION_BUS_ADDRESS"] = address;
        m_launcher = std::make_unique<x11harness::Process>(
            std::vector<std::string>{"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"},
            m_environment);
        // The launcher takes its name on the session bus once the accessibility bus runs; asking for the name
        // before would have the session bus start a second launcher.
        const bool launched = x11harness::WaitUntil(
            [&] {
                return Succeeds(
                    "dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                    "org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'");
            },
            kPatience);
        if (!launched || !Succeeds("dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                                   "org.freedesktop.DBus.Properties.Set string:org.a11y.Status "
                                   "string:IsEnabled variant:boolean:true"))
            throw std::runtime_error("the accessibility bus did not start");
    }
    // Ended by SIGTERM, the launcher ends the accessibility bus and its registry with it.
    ~AccessibilityBus() {
        m_launcher->Terminate(std::chrono::seconds(10));
        m_sessionBus->Terminate(std::chrono::seconds(10));
    }
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // The environment with the session bus, for the program and for what reads it.
    const std::map<std::string, std::string>& Environment() const { return m_environment; }

private:
    // Runs a shell command quietly; true when it ends with 0.
    bool Succeeds(const std::string& command) const {
        x11harness::Process shell({"/bin/sh", "-c", "(" + command + ") >/dev/null 2>&1"}, m_environment);
        return shell.WaitForExit(kPatience) && shell.ExitCode() == 0;
    }

    std::map<std::string, std::string> m_environment;
    std::unique_ptr<x11harness::Process> m_sessionBus;
    std::unique_ptr<x11harness::Process> m_launcher;
};
