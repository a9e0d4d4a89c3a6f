#include "platform/linux/IniFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/FileError.h"
#include "platform/OpenFile.h"
#include "platform/RegularFile.h"
#include "platform/linux/Folders.h"
#include "platform/linux/IniDocument.h"

namespace {

namespace fs = std::filesystem;

struct Modes {
    mode_t folder;
    mode_t file;
};

Modes ModesOf(IniFile::Access access) {
    return access == IniFile::Access::OwnerOnly ? Modes{0700, 0600} : Modes{0755, 0644};
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Far above any settings the program writes (100 history entries of 8192 characters are under 1 MiB): a
// larger file is no profile of this program, and reading it whole would cost the memory and the time.
constexpr off_t kLargestFile = off_t{16} << 20;

std::string Describe(std::error_code error) {
    return error == FileRefusal::TooLarge ? "larger than 16 MiB" : error.message();
}

// What a file holds; a missing file holds the empty text.
RegularFileContents ReadText(const fs::path& file) { return ReadRegularFileContents(file, kLargestFile); }

// Why the user may not change the file, or no error: a read-only file system is no missing right. A file
// without any write bit stays read-only even for root, as the read-only attribute does for every user on
// Windows.
std::error_code WhyNotWritable(const fs::path& file, mode_t mode) {
    if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return SystemError(EACCES);
    return access(file.c_str(), W_OK) == 0 ? std::error_code() : SystemError(errno);
}

// The file at the end of a chain of symbolic links (the path itself when it is no link or is missing), so
// that a write replaces the target and the links stay. Only the writer's own links are followed.
std::error_code FinalTarget(fs::path file, fs::path& target) {
    constexpr int kMaxLinks = 40;  // as the kernel's own limit
    for (int link = 0; link < kMaxLinks; ++link) {
        struct stat status {};
        if (lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            target = std::move(file);
            return {};
        }
        if (status.st_uid != geteuid()) return FileRefusal::LinkOfAnotherUser;
        std::error_code error;
        const fs::path next = fs::read_symlink(file, error);
        if (error) return error;
        file = next.is_absolute() ? next : FolderOf(file) / next;
    }
    return SystemError(ELOOP);
}

std::error_code WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(descriptor, text.data(), text.size());
        if (count < 0 && errno != EINTR) return SystemError(errno);
        if (count > 0) text.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

// A rename is durable only once its folder is. The new file is in place whatever this returns, so a
// failure (some file systems cannot sync a folder) is not reported.
void SyncFolder(const fs::path& folder) {
    OpenFile directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Descriptor() >= 0) fsync(directory.Descriptor());
}

// A temporary file is ".<file name>" + kTemporaryMark + six letters or digits: hidden, and with a mark no
// one gives a file of their own, so that removing stale ones never takes a user's backup or copy.
constexpr std::string_view kTemporaryMark = ".numivox-partial-";
constexpr std::string_view kRandomPattern = "XXXXXX";  // mkostemp's

fs::path TemporaryPrefixOf(const fs::path& file) {
    return FolderOf(file) / ("." + file.filename().string() + std::string(kTemporaryMark));
}

// A new file beside the target, locked for as long as it is open: a temporary file whose lock can be taken
// was left by a writer that died (see RemoveStaleTemporaries). The descriptor, or -1 with errno set.
int CreateLockedTemporary(const fs::path& file, std::string& name) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = TemporaryPrefixOf(file).string() + std::string(kRandomPattern);
        const int descriptor = mkostemp(name.data(), O_CLOEXEC);
        if (descriptor < 0) return -1;
        // Where locks are not supported, no one can take this one either. A remover that locked the new
        // file first has unlinked it by the time this lock is granted: then start again.
        flock(descriptor, LOCK_EX);
        struct stat status {};
        if (fstat(descriptor, &status) != 0 || status.st_nlink > 0) return descriptor;
        close(descriptor);
    }
    errno = EAGAIN;
    return -1;
}

bool IsTemporaryNameOf(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + kRandomPattern.size() || !name.starts_with(prefix)) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// Removes the temporary files beside the target that a killed writer left behind: regular files named
// exactly as this program names them, whose writer's lock is gone.
void RemoveStaleTemporaries(const fs::path& file) {
    const std::string prefix = TemporaryPrefixOf(file).filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(file), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const fs::path& candidate = entry->path();
        if (!IsTemporaryNameOf(candidate.filename().string(), prefix)) continue;
        OpenFile temporary(
            open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat status {};
        if (temporary.Descriptor() < 0 || fstat(temporary.Descriptor(), &status) != 0 ||
            !S_ISREG(status.st_mode))
            continue;
        if (flock(temporary.Descriptor(), LOCK_EX | LOCK_NB) == 0) unlink(candidate.c_str());
    }
}

// Gives the new file what the file it replaces had: its owner, its group and its mode, so that a write
// (as root too) changes neither who owns the settings nor who may read them. A file with no predecessor
// is the writer's, with newFileMode. The writer's own file whose group the writer may not give keeps the
// writer's group, as an editor's save does. The owner goes first, as a change of owner clears set-id bits.
// FileRefusal::OwnerNotKept for another user's file, or an errno.
std::error_code KeepOwnership(int descriptor, const RegularFileContents& replaced, mode_t newFileMode) {
    if (!replaced.exists)
        return fchmod(descriptor, newFileMode) == 0 ? std::error_code() : SystemError(errno);
    if (fchown(descriptor, replaced.status.st_uid, replaced.status.st_gid) != 0) {
        if (errno != EPERM) return SystemError(errno);
        if (replaced.status.st_uid != geteuid()) return FileRefusal::OwnerNotKept;
    }
    return fchmod(descriptor, replaced.status.st_mode & 07777) == 0 ? std::error_code() : SystemError(errno);
}

// Writes the text into a new file beside the target and renames it over the target.
std::error_code ReplaceAtomically(const fs::path& file, std::string_view text,
                                  const RegularFileContents& replaced, mode_t newFileMode) {
    RemoveStaleTemporaries(file);
    std::string temporary;
    OpenFile output(CreateLockedTemporary(file, temporary));
    if (output.Descriptor() < 0) return SystemError(errno);
    std::error_code error = KeepOwnership(output.Descriptor(), replaced, newFileMode);
    if (!error) error = WriteAll(output.Descriptor(), text);
    if (!error && fsync(output.Descriptor()) != 0) error = SystemError(errno);
    if (!error && rename(temporary.c_str(), file.c_str()) != 0) error = SystemError(errno);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    SyncFolder(FolderOf(file));
    return output.Close() == 0 ? std::error_code() : SystemError(errno);
}

bool IsPermissionError(std::error_code error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::read_only_file_system || error == FileRefusal::OwnerNotKept ||
           error == FileRefusal::LinkOfAnotherUser || error == FileRefusal::FolderOfAnotherUser;
}

}  // namespace

IniFile::IniFile(std::filesystem::path file, Access access) : file_(std::move(file)), access_(access) {}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
    std::optional<std::string> text = ReadOrReport();
    if (!text) return std::nullopt;
    return IniDocument(std::move(*text)).Find(section, key);
}

std::vector<std::optional<std::string>> IniFile::Read(std::string_view section,
                                                      const std::vector<std::string>& keys) const {
    std::optional<std::string> text = ReadOrReport();
    if (!text) return std::vector<std::optional<std::string>>(keys.size());
    return IniDocument(std::move(*text)).Find(section, keys);
}

bool IniFile::Write(const std::vector<ProfileWrite>& writes) const {
    if (writes.empty()) return true;
    if (file_.empty()) return false;
    if (!IsOwnFolder(FolderOf(file_))) return WriteFailed(FileRefusal::FolderOfAnotherUser);
    fs::path target;
    RegularFileContents current;
    if (const std::error_code linkError = FinalTarget(file_, target))
        current.error = linkError;
    else
        current = ReadText(target);
    // A file that exists but cannot be read is never overwritten: its lines would be lost.
    if (current.error) return WriteFailed(current.error);
    // Nor is a file the user may not write, though its folder would let the rename replace it.
    if (current.exists) {
        if (const std::error_code refusal = WhyNotWritable(target, current.status.st_mode))
            return WriteFailed(refusal);
    }
    IniDocument document(current.bytes);
    if (!document.Apply(writes)) {
        std::fprintf(stderr, "numivox: cannot write %s: a name or a value the file format cannot hold\n",
                     file_.c_str());
        return false;
    }
    // Values written again unchanged (the program folder at every start) cost no durable replacement.
    if (document.Text() == current.bytes) return true;
    // The next read would refuse it, and with it every setting.
    if (document.Text().size() > static_cast<std::size_t>(kLargestFile))
        return WriteFailed(FileRefusal::TooLarge);
    const Modes modes = ModesOf(access_);
    std::error_code error = SystemError(CreateFolders(FolderOf(file_), modes.folder));
    if (!error) error = ReplaceAtomically(target, document.Text(), current, modes.file);
    return !error || WriteFailed(error);
}

std::optional<std::string> IniFile::ReadOrReport() const {
    if (file_.empty()) return std::nullopt;
    RegularFileContents current = ReadText(file_);
    if (!current.error) return std::move(current.bytes);
    ReportOnce("read", Describe(current.error));
    return std::nullopt;
}

bool IniFile::WriteFailed(std::error_code error) const {
    // Ordinary users may not write the machine-wide file; like the registry, that fails without a word.
    if (access_ != Access::EveryoneReads || !IsPermissionError(error)) ReportOnce("write", Describe(error));
    return false;
}

void IniFile::ReportOnce(const char* action, const std::string& reason) const {
    if (reported_) return;
    reported_ = true;
    std::fprintf(stderr, "numivox: cannot %s %s: %s\n", action, file_.c_str(), reason.c_str());
}
