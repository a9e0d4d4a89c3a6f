#include "platform/linux/FlockInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/linux/Environment.h"

namespace {

namespace fs = std::filesystem;

constexpr char kLockFileName[] = "numivox.lock";

// Creates the folder when it is missing; empty, or why it cannot be used.
std::string MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return error ? error.message() : std::string();
}

// In a folder everyone may write, someone else may have made the folder first, or put a link there.
std::string MakePrivateFolder(const fs::path& folder) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0) return std::strerror(errno);
    const bool trusted = S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
    return trusted ? std::string() : "not a private folder of this user";
}

}  // namespace

FlockInstanceLock::FlockInstanceLock(std::vector<LockPlace> places) : m_places(std::move(places)) {}

FlockInstanceLock::~FlockInstanceLock() {
    if (m_fd >= 0) ::close(m_fd);
}

bool FlockInstanceLock::TryAcquire() {
    if (m_fd >= 0) return true;
    std::string problems;
    for (const LockPlace& place : m_places) {
        std::string problem;
        switch (TryPlace(place, problem)) {
            case Outcome::Taken:
                return true;
            case Outcome::HeldByAnother:
                return false;
            case Outcome::Unusable:
                problems += (problems.empty() ? "" : "; ") + place.folder.string() + ": " + problem;
        }
    }
    std::fprintf(stderr, "numivox: no single-instance lock, so a second copy could start (%s)\n",
                 problems.c_str());
    return true;
}

FlockInstanceLock::Outcome FlockInstanceLock::TryPlace(const LockPlace& place, std::string& problem) {
    problem = place.inSharedFolder ? MakePrivateFolder(place.folder) : MakeFolder(place.folder);
    if (!problem.empty()) return Outcome::Unusable;
    const int fd = ::open((place.folder / kLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = std::strerror(errno);
        return Outcome::Unusable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        problem = std::strerror(error);
        return error == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::Unusable;
    }
    m_fd = fd;
    return Outcome::Taken;
}

std::vector<LockPlace> FlockInstanceLock::DefaultPlaces() {
    std::vector<LockPlace> places;
    if (fs::path runtime = AbsoluteEnvironmentFolder("XDG_RUNTIME_DIR"); !runtime.empty())
        places.push_back({runtime});
    fs::path cache = AbsoluteEnvironmentFolder("XDG_CACHE_HOME");
    if (const fs::path home = HomeFolder(); cache.empty() && !home.empty()) cache = home / ".cache";
    if (!cache.empty()) places.push_back({cache});
    places.push_back({fs::path("/tmp") / ("numivox-" + std::to_string(geteuid())), true});
    return places;
}
