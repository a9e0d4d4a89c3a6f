#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

// Creates every missing folder on the way with the given mode; 0 or the errno of the failure.
inline int CreateFolders(const std::filesystem::path& folder, mode_t mode) {
    std::filesystem::path partial;
    for (const std::filesystem::path& part : folder) {
        partial /= part;
        if (mkdir(partial.c_str(), mode) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}
