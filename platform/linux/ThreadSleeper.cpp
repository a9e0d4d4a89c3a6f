/*
 * Blocks the calling thread for the given number of milliseconds.
 */
#include "platform/linux/ThreadSleeper.h"

#include <chrono>
#include <thread>

void ThreadSleeper::Sleep(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
