/*
 * Reads a whole regular file into memory under a size cap. It opens the path without blocking and
 * checks the type and size on the opened descriptor before reading any bytes.
 * ReadRegularFileContents reports the status and bytes, or an error, or that nothing exists.
 * ReadRegularFile reduces that to the bytes or nothing.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/OpenFile.h"

namespace {

// A result that carries only the error: exists stays false and bytes stays empty.
RegularFileContents Unread(std::error_code error) {
    RegularFileContents result;
    result.error = error;
    return result;
}

}  // namespace

RegularFileContents ReadRegularFileContents(const std::filesystem::path& path, std::uintmax_t largest) {
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // A missing path, or a missing folder on the way to it, is no error: the result has exists
    // false and no error set.
    if (file.Descriptor() < 0)
        return errno == ENOENT || errno == ENOTDIR ? RegularFileContents() : Unread(SystemError(errno));
    RegularFileContents result;
    if (::fstat(file.Descriptor(), &result.status) != 0) return Unread(SystemError(errno));
    if (!S_ISREG(result.status.st_mode)) return Unread(FileRefusal::NotARegularFile);
    // The size reported when the file was opened is checked first; the read loop below catches a
    // file that grows after this point.
    if (static_cast<std::uintmax_t>(result.status.st_size) > largest) return Unread(FileRefusal::TooLarge);
    result.exists = true;
    // One byte past largest shows a file that grew past it; a largest beyond any buffer needs no such byte.
    constexpr std::uintmax_t kLargestBuffer = std::numeric_limits<std::size_t>::max();
    // For largest 100 the limit is 101, so a read that fills byte 101 shows the file grew past 100
    // bytes.
    const std::size_t bufferLimit = largest < kLargestBuffer ? static_cast<std::size_t>(largest) + 1
                                                             : static_cast<std::size_t>(kLargestBuffer);
    std::string& bytes = result.bytes;
    // Starts at the reported size plus one but at least 4096, capped at the limit: with largest
    // 100, a 10-byte file gets 101 bytes, and its final zero-byte read needs no resize.
    bytes.resize(std::min(std::max<std::size_t>(result.status.st_size + 1, 4096), bufferLimit));
    std::size_t size = 0;
    for (;;) {
        // The buffer is full at the limit and the end was not yet seen, so the file holds more
        // than largest bytes.
        if (size == bufferLimit) return Unread(FileRefusal::TooLarge);
        if (size == bytes.size()) bytes.resize(std::min(bytes.size() * 2, bufferLimit));
        const ssize_t count = ::read(file.Descriptor(), bytes.data() + size, bytes.size() - size);
        if (count == 0) break;
        // A read interrupted by a signal is retried; any other failure drops what was read.
        if (count < 0 && errno != EINTR) return Unread(SystemError(errno));
        if (count > 0) size += static_cast<std::size_t>(count);
    }
    bytes.resize(size);
    return result;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest) {
    RegularFileContents contents = ReadRegularFileContents(path, largest);
    if (contents.error || !contents.exists) return std::nullopt;
    return std::move(contents.bytes);
}
