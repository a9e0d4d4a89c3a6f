#include "platform/linux/FlockInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/linux/Folders.h"

namespace {

namespace fs = std::filesystem;

constexpr char kLockFileName[] = "numivox.lock";

// Someone else who may write the folder could hold the lock first or put a link at its name.
bool IsPrivateFolderOfThisUser(int folder) {
    struct stat status {};
    return fstat(folder, &status) == 0 && status.st_uid == geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The lock file in the folder, opened without following a link; -1 with the reason in problem.
int OpenInFolder(int directory, std::string& problem) {
    if (!IsPrivateFolderOfThisUser(directory)) {
        problem = "a folder that is not this user's alone";
        return -1;
    }
    const int lock = openat(directory, kLockFileName,
                            O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (lock < 0) {
        problem = errno == ELOOP ? std::string(kLockFileName) + " is a link" : std::strerror(errno);
        return -1;
    }
    struct stat status {};
    if (fstat(lock, &status) == 0 && S_ISREG(status.st_mode)) return lock;
    problem = std::string(kLockFileName) + " is not a regular file";
    close(lock);
    return -1;
}

// The lock file, in a folder made when missing; -1 with the reason in problem.
int OpenLockFile(const fs::path& folder, std::string& problem) {
    if (const int error = CreateFolders(folder, 0700); error != 0) {
        problem = std::strerror(error);
        return -1;
    }
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) {
        problem = std::strerror(errno);
        return -1;
    }
    const int lock = OpenInFolder(directory, problem);
    close(directory);
    return lock;
}

}  // namespace

FlockInstanceLock::FlockInstanceLock(std::filesystem::path folder) : m_folder(std::move(folder)) {}

FlockInstanceLock::~FlockInstanceLock() {
    if (m_fd >= 0) ::close(m_fd);
}

bool FlockInstanceLock::TryAcquire() {
    if (m_fd >= 0 || m_folder.empty()) return true;
    std::string problem;
    const int fd = OpenLockFile(m_folder, problem);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_fd = fd;
        return true;
    }
    if (fd >= 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return false;
        problem = std::strerror(error);
    }
    std::fprintf(stderr, "numivox: no single-instance lock, so a second copy could start (%s: %s)\n",
                 m_folder.c_str(), problem.c_str());
    return true;
}
