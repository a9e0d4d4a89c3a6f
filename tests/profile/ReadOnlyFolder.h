#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

// A folder on a read-only file system, as a read-only home or bind mount gives it: checks run in a child
// process with a mount namespace of its own, in which the folder is bound onto itself read-only, so that
// nothing outside the child sees the change.
namespace read_only_folder {

inline bool BindReadOnly(const std::filesystem::path& folder) {
    // Root may make a namespace of its own; an ordinary user through a user namespace of its own.
    if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// What Run gives when the folder could not be made read-only.
inline constexpr int kNoReadOnlyMount = 125;

// The check's result (0 to 124), run while the folder is read-only; kNoReadOnlyMount, or -1 when the child
// did not end by itself.
inline int Run(const std::filesystem::path& folder, const std::function<int()>& check) {
    const pid_t child = fork();
    if (child == 0) _exit(BindReadOnly(folder) ? check() : kNoReadOnlyMount);  // no test framework teardown
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace read_only_folder
