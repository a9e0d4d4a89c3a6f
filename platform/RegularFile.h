#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/FileError.h"

// What a path holds, read whole.
struct RegularFileContents {
    std::error_code error;  // when set (an errno, FileRefusal::NotARegularFile or TooLarge), nothing was read
    bool exists = false;    // false without an error: nothing is at the path
    struct stat status {};  // the opened file's
    std::string bytes;
};

// Reads only a regular file of at most largest bytes: opening a FIFO would wait for a writer, and a device
// may never end. The file is opened without blocking, so whatever the path names is opened at once and then
// refused by its type or size (checked on the opened file). A file that grows past largest while it is read
// is refused too.
RegularFileContents ReadRegularFileContents(const std::filesystem::path& path, std::uintmax_t largest);

// The bytes of a regular file no larger than largest; nothing for anything else (missing, a folder, a pipe, a
// device, too large, a failed read), as ReadRegularFileContents reads it.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest);
