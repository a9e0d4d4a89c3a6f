#pragma once

// The per-user lock that keeps a second instance of the program from running.
class IInstanceLock {
public:
    virtual ~IInstanceLock() = default;

    // Takes the lock for the rest of the process; false when another running instance holds it.
    virtual bool TryAcquire() = 0;
};
