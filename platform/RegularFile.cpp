#include "platform/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

// Closes the descriptor on every path out.
struct OpenFile {
    int descriptor;
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }
};

RegularFileContents Unread(int error) {
    RegularFileContents result;
    result.error = error;
    return result;
}

}  // namespace

RegularFileContents ReadRegularFileContents(const std::filesystem::path& path, std::uintmax_t largest) {
    const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.descriptor < 0)
        return errno == ENOENT || errno == ENOTDIR ? RegularFileContents() : Unread(errno);
    RegularFileContents result;
    if (::fstat(file.descriptor, &result.status) != 0) return Unread(errno);
    if (!S_ISREG(result.status.st_mode)) return Unread(kNotARegularFile);
    if (static_cast<std::uintmax_t>(result.status.st_size) > largest) return Unread(kTooLarge);
    result.exists = true;
    // One byte past largest shows a file that grew past it.
    const std::size_t bufferLimit = static_cast<std::size_t>(largest) + 1;
    std::string& bytes = result.bytes;
    bytes.resize(std::min(std::max<std::size_t>(result.status.st_size + 1, 4096), bufferLimit));
    std::size_t size = 0;
    for (;;) {
        if (size == bufferLimit) return Unread(kTooLarge);
        if (size == bytes.size()) bytes.resize(std::min(bytes.size() * 2, bufferLimit));
        const ssize_t count = ::read(file.descriptor, bytes.data() + size, bytes.size() - size);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return Unread(errno);
        if (count > 0) size += static_cast<std::size_t>(count);
    }
    bytes.resize(size);
    return result;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest) {
    RegularFileContents contents = ReadRegularFileContents(path, largest);
    if (contents.error != 0 || !contents.exists) return std::nullopt;
    return std::move(contents.bytes);
}
