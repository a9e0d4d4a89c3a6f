#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/IInstanceLock.h"

// A folder where the lock file may live.
struct LockPlace {
    std::filesystem::path folder;
    // A folder of the user's own inside a folder everyone may write (/tmp): created with mode 0700 and used
    // only while it is a real folder that belongs to the user and that nobody else may enter.
    bool inSharedFolder = false;
};

// An exclusive flock on a file in the first place that can hold it: the user's runtime folder, else the
// user's cache folder, else a private folder under /tmp. The kernel drops it when the process ends, however
// it ends, so a crash leaves no stale lock.
class FlockInstanceLock : public IInstanceLock {
public:
    explicit FlockInstanceLock(std::vector<LockPlace> places = DefaultPlaces());
    ~FlockInstanceLock() override;
    FlockInstanceLock(const FlockInstanceLock&) = delete;
    FlockInstanceLock& operator=(const FlockInstanceLock&) = delete;

    // A place that cannot hold the lock for any reason but another instance holding it passes on to the
    // next one. When no place can, one line on stderr says so and the program starts.
    bool TryAcquire() override;

    // Every folder absolute: the program changes its current folder before it takes the lock.
    static std::vector<LockPlace> DefaultPlaces();

private:
    enum class Outcome { Taken, HeldByAnother, Unusable };
    Outcome TryPlace(const LockPlace& place, std::string& problem);

    std::vector<LockPlace> m_places;
    int m_fd = -1;
};
