#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

// File permissions as an ordinary user meets them, also when the tests run as root, who may write any
// file: as root, the user is "nobody" and checks run in a child process that has given up root's rights.
namespace ordinary_user {

inline constexpr uid_t kNobody = 65534;

inline bool TestsRunAsRoot() { return geteuid() == 0; }

// Hands a file or folder to the user; when the tests do not run as root, it is the user's already.
inline void Give(const std::filesystem::path& path) {
    if (TestsRunAsRoot() && lchown(path.c_str(), kNobody, kNobody) != 0)
        throw std::filesystem::filesystem_error("cannot hand over", path,
                                                std::error_code(errno, std::generic_category()));
}

// The check's result (0 to 124), run with the rights of user (as root; its group of the same number and no
// others), by default the ordinary user; -1 when the child could not run as the user.
inline int Run(const std::function<int()>& check, uid_t user = kNobody) {
    const pid_t child = fork();
    if (child == 0) {
        if (TestsRunAsRoot() && (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0))
            _exit(125);
        _exit(check());  // no test framework teardown in the child
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 124)
        return -1;
    return WEXITSTATUS(status);
}

// Every path in the folder and below it, the folder included, that root owns; links are not followed.
inline std::vector<std::filesystem::path> RootsPathsIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    const auto collect = [&paths](const std::filesystem::path& path) {
        struct stat status {};
        if (lstat(path.c_str(), &status) == 0 && status.st_uid == 0) paths.push_back(path);
    };
    collect(folder);
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::recursive_directory_iterator(folder))
        collect(entry.path());
    return paths;
}

}  // namespace ordinary_user
