/*
 * An ISleeper whose Sleep blocks the very thread that calls it.
 */
#pragma once

#include "platform/ISleeper.h"

class ThreadSleeper : public ISleeper {
public:
    void Sleep(unsigned milliseconds) override;
};
