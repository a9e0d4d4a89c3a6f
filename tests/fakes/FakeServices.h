#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/IDisplay.h"
#include "platform/IInstanceLock.h"
#include "platform/IProcess.h"
#include "platform/ISleeper.h"
#include "platform/ITrayIcon.h"

class FakeDisplay : public IDisplay {
public:
    int LogPixelsX() const override { return dpiX; }
    int LogPixelsY() const override { return dpiY; }
    std::vector<Rect> WorkAreas() const override { return workAreas; }

    int dpiX = 96;
    int dpiY = 96;
    std::vector<Rect> workAreas{{0, 0, 1920, 1080}};
};

// A tray that refuses the first `refusals` attempts to add the icon, then shows it.
class FakeTrayIcon : public ITrayIcon {
public:
    bool Add(unsigned iconId, const std::string& tip) override {
        ++addAttempts;
        icon = iconId;
        this->tip = tip;
        shown = addAttempts > refusals;
        return shown;
    }
    void Remove() override {
        ++removals;
        shown = false;
    }

    int refusals = 0;
    int addAttempts = 0;
    int removals = 0;
    bool shown = false;
    unsigned icon = 0;
    std::string tip;
};

class FakeSleeper : public ISleeper {
public:
    void Sleep(unsigned milliseconds) override { sleeps.push_back(milliseconds); }

    std::vector<unsigned> sleeps;
};

class FakeInstanceLock : public IInstanceLock {
public:
    bool TryAcquire() override {
        ++attempts;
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
        currentDirectory = folder;
        return true;
    }

    std::filesystem::path executable = "/opt/Numivox/numivox";
    std::string commandLine;
    std::filesystem::path currentDirectory;
};
