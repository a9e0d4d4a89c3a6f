#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The bytes of a regular file no larger than largest; nothing for anything else (missing, a folder, a pipe, a
// device, too large). The type is checked on the opened file, which is opened without blocking, so a pipe or
// a device under the file's name is never read and never waited for.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest);
