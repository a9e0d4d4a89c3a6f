#include "platform/linux/FlockInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/linux/Environment.h"

namespace {

std::filesystem::path EnvironmentFolder(const char* name) {
    const char* value = NonEmptyEnvironment(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

FlockInstanceLock::FlockInstanceLock(std::filesystem::path lockFile) : m_lockFile(std::move(lockFile)) {}

FlockInstanceLock::~FlockInstanceLock() {
    if (m_fd >= 0) ::close(m_fd);
}

bool FlockInstanceLock::TryAcquire() {
    if (m_fd >= 0) return true;
    std::error_code ignored;
    std::filesystem::create_directories(m_lockFile.parent_path(), ignored);
    const int fd = ::open(m_lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return !heldElsewhere;
    }
    m_fd = fd;
    return true;
}

std::filesystem::path FlockInstanceLock::DefaultLockFile() {
    std::filesystem::path folder = EnvironmentFolder("XDG_RUNTIME_DIR");
    if (folder.empty()) {
        folder = EnvironmentFolder("XDG_CACHE_HOME");
        if (folder.empty()) folder = EnvironmentFolder("HOME") / ".cache";
    }
    return folder / "numivox.lock";
}
