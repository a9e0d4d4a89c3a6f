#include "platform/linux/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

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

// Closes the descriptor on every path out.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        const int savedError = errno;  // callers report the errno of the failure, not of this close
        if (descriptor_ >= 0) close(descriptor_);
        errno = savedError;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return descriptor_; }
    // The result of close matters after a write: it can report a failed write-back.
    int Close() {
        const int result = close(descriptor_);
        descriptor_ = -1;
        return result;
    }

private:
    int descriptor_;
};

// The whole file; a missing file reads as the empty text. Nothing (errno set) when it cannot be read.
std::optional<std::string> ReadText(const fs::path& file) {
    OpenFile input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (input.Descriptor() < 0)
        return errno == ENOENT || errno == ENOTDIR ? std::optional<std::string>(std::in_place) : std::nullopt;
    struct stat status {};
    std::string text(
        fstat(input.Descriptor(), &status) == 0 && status.st_size > 0 ? status.st_size + 1 : 4096, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == text.size()) text.resize(text.size() * 2);
        const ssize_t count = read(input.Descriptor(), text.data() + size, text.size() - size);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) size += static_cast<std::size_t>(count);
    }
    text.resize(size);
    return text;
}

int WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(descriptor, text.data(), text.size());
        if (count < 0 && errno != EINTR) return errno;
        if (count > 0) text.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

// Creates every missing folder on the way with the given mode; 0 or the errno of the failure.
int CreateFolders(const fs::path& folder, mode_t mode) {
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (mkdir(partial.c_str(), mode) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}

// A rename is durable only once its folder is. The new file is in place whatever this returns, so a
// failure (some file systems cannot sync a folder) is not reported.
void SyncFolder(const fs::path& folder) {
    OpenFile directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Descriptor() >= 0) fsync(directory.Descriptor());
}

// Writes the text into a new file beside the target and renames it over the target; 0 or an errno.
int ReplaceAtomically(const fs::path& file, std::string_view text, mode_t mode) {
    std::string temporary = file.string() + ".XXXXXX";
    OpenFile output(mkostemp(temporary.data(), O_CLOEXEC));
    if (output.Descriptor() < 0) return errno;
    int error = fchmod(output.Descriptor(), mode) == 0 ? WriteAll(output.Descriptor(), text) : errno;
    if (error == 0 && fsync(output.Descriptor()) != 0) error = errno;
    if (output.Close() != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return error;
    }
    SyncFolder(FolderOf(file));
    return 0;
}

bool IsPermissionError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool ReportFailure(const fs::path& file, const char* reason) {
    std::fprintf(stderr, "numivox: cannot write %s: %s\n", file.c_str(), reason);
    return false;
}

}  // namespace

IniFile::IniFile(std::filesystem::path file, Access access) : file_(std::move(file)), access_(access) {}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
    std::optional<std::string> text = ReadText(file_);
    if (!text) return std::nullopt;
    return IniDocument(std::move(*text)).Find(section, key);
}

std::vector<std::optional<std::string>> IniFile::Read(std::string_view section,
                                                      const std::vector<std::string>& keys) const {
    std::optional<std::string> text = ReadText(file_);
    if (!text) return std::vector<std::optional<std::string>>(keys.size());
    return IniDocument(std::move(*text)).Find(section, keys);
}

bool IniFile::Write(const std::vector<ProfileWrite>& writes) const {
    if (writes.empty()) return true;
    std::optional<std::string> text = ReadText(file_);
    // A file that exists but cannot be read is never overwritten: its lines would be lost.
    if (!text) return ReportFailure(file_, std::strerror(errno));
    IniDocument document(*text);
    if (!document.Apply(writes)) return ReportFailure(file_, "a name or a value the file format cannot hold");
    // Values written again unchanged (the program folder at every start) cost no durable replacement.
    if (document.Text() == *text) return true;
    const Modes modes = ModesOf(access_);
    int error = CreateFolders(FolderOf(file_), modes.folder);
    if (error == 0) error = ReplaceAtomically(file_, document.Text(), modes.file);
    if (error == 0) return true;
    // Ordinary users may not write the machine-wide file; like the registry, that fails without a word.
    if (access_ == Access::EveryoneReads && IsPermissionError(error)) return false;
    return ReportFailure(file_, std::strerror(error));
}
