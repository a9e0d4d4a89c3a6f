#pragma once

#include <filesystem>

#include "platform/IInstanceLock.h"

// An exclusive flock on a file in the user's runtime folder ($XDG_RUNTIME_DIR, else the user's cache
// folder). The kernel drops it when the process ends, however it ends, so a crash leaves no stale lock.
class FlockInstanceLock : public IInstanceLock {
public:
    explicit FlockInstanceLock(std::filesystem::path lockFile = DefaultLockFile());
    ~FlockInstanceLock() override;
    FlockInstanceLock(const FlockInstanceLock&) = delete;
    FlockInstanceLock& operator=(const FlockInstanceLock&) = delete;

    // A lock file that cannot be opened at all lets the program start.
    bool TryAcquire() override;

    static std::filesystem::path DefaultLockFile();

private:
    std::filesystem::path m_lockFile;
    int m_fd = -1;
};
