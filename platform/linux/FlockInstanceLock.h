#pragma once

#include <filesystem>

#include "platform/IInstanceLock.h"

// An exclusive flock on the folder of the user's settings itself: any two copies that would share a profile
// meet on one lock, whatever else their environments say (a runtime folder set for one and not for the
// other), and whoever runs them (root under sudo -E and the user). Opening a folder writes nothing, so the
// lock holds in a read-only folder, in one the group may write, and for root in the user's folder alike. The
// kernel drops it when the process ends, however it ends, so a crash leaves no stale lock.
class FlockInstanceLock : public IInstanceLock {
public:
    // folder: the profile's folder, absolute (the program changes its current folder before it takes the
    // lock); created with mode 0700 when missing, where the user may make it (see IsOwnFolder). The empty
    // path stands for no folder at all, which the caller reports: then every start runs.
    explicit FlockInstanceLock(std::filesystem::path folder);
    ~FlockInstanceLock() override;
    FlockInstanceLock(const FlockInstanceLock&) = delete;
    FlockInstanceLock& operator=(const FlockInstanceLock&) = delete;

    // When the lock cannot be taken for any reason but another instance holding it (no folder and none may
    // be made), one line on stderr says so and the program starts.
    bool TryAcquire() override;

private:
    std::filesystem::path m_folder;
    int m_fd = -1;
};
