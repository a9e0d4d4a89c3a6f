#pragma once

// The window timers of one dialog. Each tick calls the dialog's OnTimer(id) on the user-interface thread.
class ITimers {
public:
    virtual ~ITimers() = default;

    // Starts (or restarts) timer id; an elapse of 0 ticks at the shortest interval, 10 ms.
    virtual void SetTimer(unsigned id, unsigned elapseMs) = 0;
    virtual void KillTimer(unsigned id) = 0;
};
