/*
 * Reads a whole regular file. It opens the file first, then checks the type and size on the open
 * descriptor, and only then reads the bytes in a loop that retries interrupted reads. The
 * descriptor is closed on every path after a successful open.
 */
#include "utilities/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Up to size bytes from the open file; fewer when it ends early or fails.
std::string ReadUpTo(int file, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file, bytes.data() + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the file ended before its recorded size, and a negative value means an error;
        // either way the bytes read so far are kept.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) <= largest)
        bytes = ReadUpTo(file, static_cast<std::size_t>(status.st_size));
    ::close(file);
    return bytes;
}
