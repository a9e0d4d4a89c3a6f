#pragma once

#include <sys/stat.h>
#include <unistd.h>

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

// Whether what the program makes in the folder, and in the folders it makes on the way to it, would sit in a
// folder of this user's own: the deepest part of the path that exists belongs to the user both as named (a
// link there is the user's) and as reached. Root started with another user's HOME (sudo -E) gets false for
// that user's folders, so that it makes nothing there that the user could not change.
inline bool IsOwnFolder(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::path part = std::filesystem::absolute(folder, error); !error;
         part = part.parent_path()) {
        struct stat named {
        }, reached{};
        if (lstat(part.c_str(), &named) == 0)
            return named.st_uid == geteuid() && stat(part.c_str(), &reached) == 0 &&
                   reached.st_uid == geteuid();
        if (errno != ENOENT || part == part.parent_path()) return false;
    }
    return false;
}
