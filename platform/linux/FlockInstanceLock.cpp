/*
 * Takes the single-instance lock by opening the profile folder and holding an exclusive
 * non-blocking flock on its descriptor for the life of the object. TryAcquire returns false only
 * when another process holds the lock. Every other failure prints one line to stderr and still
 * returns true.
 */
#include "platform/linux/FlockInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/linux/Folders.h"

namespace {

namespace fs = std::filesystem;

// The folder, opened for its lock, made when missing where the user may make it; -1 with the reason in
// problem.
int OpenFolder(const fs::path& folder, std::string& problem) {
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    int descriptor = open(folder.c_str(), kFlags);
    // Only a missing folder is created, and only where IsOwnFolder allows it; any other open
    // failure keeps its errno text as the problem.
    if (descriptor < 0 && errno == ENOENT) {
        if (!IsOwnFolder(folder)) {
            problem = "missing, in a folder of another user";
            return -1;
        }
        if (const int error = CreateFolders(folder, 0700); error != 0) {
            problem = std::strerror(error);
            return -1;
        }
        descriptor = open(folder.c_str(), kFlags);
    }
    if (descriptor < 0) problem = std::strerror(errno);
    return descriptor;
}

}  // namespace

FlockInstanceLock::FlockInstanceLock(std::filesystem::path folder) : m_folder(std::move(folder)) {}

FlockInstanceLock::~FlockInstanceLock() {
    if (m_fd >= 0) ::close(m_fd);
}

bool FlockInstanceLock::TryAcquire() {
    // After a successful acquire, or with no folder, the answer is true at once, with nothing
    // opened again.
    if (m_fd >= 0 || m_folder.empty()) return true;
    std::string problem;
    const int fd = OpenFolder(m_folder, problem);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_fd = fd;
        return true;
    }
    if (fd >= 0) {
        // errno is saved before close can change it; EWOULDBLOCK means another process holds the
        // lock.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return false;
        problem = std::strerror(error);
    }
    std::fprintf(stderr, "numivox: no single-instance lock, so a second copy could start (%s: %s)\n",
                 m_folder.c_str(), problem.c_str());
    return true;
}
