/*
 * Supplies the display, tray icon, session end, shell, window lookup, instance lock and process as
 * plain objects. The test presets their public fields and reads them back afterwards; each object
 * records what the program asked of it in counters or lists.
 */
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/IDisplay.h"
#include "platform/IInstanceLock.h"
#include "platform/IProcess.h"
#include "platform/ISessionEnd.h"
#include "platform/IShell.h"
#include "platform/ITrayIcon.h"
#include "platform/IWindowFinder.h"

class FakeDisplay : public IDisplay {
public:
    int LogPixelsX() const override { return dpiX; }
    int LogPixelsY() const override { return dpiY; }
    std::vector<Rect> WorkAreas() const override { return workAreas; }

    int dpiX = 96;
    int dpiY = 96;
    // A single 1920 x 1080 work area at the origin unless a test replaces the list.
    std::vector<Rect> workAreas{{0, 0, 1920, 1080}};
};

// A notification area that refuses the first `refusals` attempts to add the icon, then shows it; without one
// (available false) every attempt fails.
class FakeTrayIcon : public ITrayIcon {
public:
    void SetEvents(ITrayEvents* trayEvents) override { events = trayEvents; }
    bool IsAvailable() const override { return available; }
    bool Add(unsigned iconId, const std::string& tip) override {
        ++addAttempts;
        icon = iconId;
        this->tip = tip;
        // Every call counts as an attempt even when it is refused, and the icon id and tip are
        // kept either way. The icon shows only while the area is available and more than refusals
        // attempts have been made; with refusals 2, the third Add shows it.
        shown = available && addAttempts > refusals;
        return shown;
    }
    void Remove() override {
        ++removals;
        shown = false;
    }
    bool IsShown() const override { return shown; }

    // The notification area goes away, taking the icon with it.
    void Vanish() {
        available = false;
        // removals is left alone, so a test can tell an icon the program removed from one lost
        // with the area.
        shown = false;
    }

    ITrayEvents* events = nullptr;
    bool available = true;
    int refusals = 0;
    int addAttempts = 0;
    int removals = 0;
    bool shown = false;
    unsigned icon = 0;
    std::string tip;
};

// Keeps the events that would hear of the session's end.
class FakeSessionEnd : public ISessionEnd {
public:
    void SetEvents(ISessionEndEvents* listener) override { events = listener; }

    ISessionEndEvents* events = nullptr;
};

class FakeShell : public IShell {
public:
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

    std::vector<std::string> opened;
};

// Windows by title, each with its show state.
class FakeWindowFinder : public IWindowFinder {
public:
    std::optional<int> FindWindowShowState(const std::string& title) override {
        // Each lookup is counted, found or not; titles match only exactly as written.
        ++searches;
        const auto found = windows.find(title);
        if (found == windows.end()) return std::nullopt;
        return found->second;
    }

    std::map<std::string, int> windows;
    int searches = 0;
};

class FakeInstanceLock : public IInstanceLock {
public:
    bool TryAcquire() override {
        ++attempts;
        // Every try is counted, and heldElsewhere alone decides whether the lock is obtained.
        return !heldElsewhere;
    }

    bool heldElsewhere = false;
    int attempts = 0;
};

class FakeProcess : public IProcess {
public:
    std::filesystem::path ExecutablePath() const override { return executable; }
    std::string CommandLine() const override { return commandLine; }
    bool SetCurrentDirectory(const std::filesystem::path& folder) override {
        // The folder is only recorded and always reported as set.
        currentDirectory = folder;
        return true;
    }

    std::filesystem::path executable = "/opt/Numivox/numivox";
    std::string commandLine;
    std::filesystem::path currentDirectory;
};
