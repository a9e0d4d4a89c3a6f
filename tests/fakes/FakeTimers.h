#pragma once

#include <map>

#include "platform/ITimers.h"

// Records which timers run and with what elapse; the test delivers the ticks itself.
class FakeTimers : public ITimers {
public:
    void SetTimer(unsigned id, unsigned elapseMs) override { running[id] = elapseMs; }
    void KillTimer(unsigned id) override { running.erase(id); }

    bool IsRunning(unsigned id) const { return running.count(id) != 0; }

    std::map<unsigned, unsigned> running;  // id -> elapse in ms
};
