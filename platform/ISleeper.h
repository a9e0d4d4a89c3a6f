#pragma once

// Blocks the calling thread; nothing else runs meanwhile on it.
class ISleeper {
public:
    virtual ~ISleeper() = default;

    virtual void Sleep(unsigned milliseconds) = 0;
};
