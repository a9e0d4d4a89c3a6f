#pragma once

#include <filesystem>

#include "platform/IInstanceLock.h"

// An exclusive flock on "numivox.lock" in the folder of the user's settings: any two copies that would
// share a profile meet on one lock, whatever else their environments say (a runtime folder set for one and
// not for the other). The kernel drops it when the process ends, however it ends, so a crash leaves no
// stale lock.
class FlockInstanceLock : public IInstanceLock {
public:
    // folder: the profile's folder, absolute (the program changes its current folder before it takes the
    // lock); created with mode 0700 when missing. The empty path stands for no folder at all, which the
    // caller reports: then every start runs.
    explicit FlockInstanceLock(std::filesystem::path folder);
    ~FlockInstanceLock() override;
    FlockInstanceLock(const FlockInstanceLock&) = delete;
    FlockInstanceLock& operator=(const FlockInstanceLock&) = delete;

    // The lock is taken only in a folder that belongs to the user and that no one else may write, and
    // never through a link. When it cannot be taken for any reason but another instance holding it, one
    // line on stderr says so and the program starts.
    bool TryAcquire() override;

private:
    std::filesystem::path m_folder;
    int m_fd = -1;
};
