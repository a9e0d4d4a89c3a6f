#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/IProfile.h"

// One initialization file on disk (format: IniDocument). Nothing is cached: every read opens the file
// afresh, so it sees writes by other processes and edits by hand. Every write replaces the whole file
// atomically (a temporary file in the same folder, fsync, rename, fsync of the folder), so a crash at any
// moment leaves the old file or the new one, never a torn one; the temporary files of a writer that was
// killed (hidden files with a mark of this program's own) are removed by the next write. A symbolic link of
// the writer's own is written through: its final target is replaced in its own folder and the link stays; a
// link someone else made is not. A hard link is split by the replacement. Nothing is written where the
// file's folder (while it is missing, the deepest folder of its path that exists) is not the writer's own,
// so root started with another user's HOME reads that user's settings and saves nothing. The replacement
// keeps the file's owner, group and mode; where the writer cannot give it the owner (an ordinary user
// writing another user's file), the file is not written, and where it cannot give it the group, the
// writer's own file takes the writer's group. Only regular files of at most 16 MiB are read or replaced, and
// a file the user may not write is left alone; the first such problem in a run prints one line on stderr.
class IniFile {
public:
    // The folder's and a new file's modes; a replaced file keeps its own.
    enum class Access {
        OwnerOnly,      // folder 0700, file 0600: the user's own settings
        EveryoneReads,  // folder 0755, file 0644: a machine-wide file
    };

    // An empty path stands for no file at all (the user has no folder for it): nothing is read, every
    // write fails, and nothing is said, as the caller says why.
    IniFile(std::filesystem::path file, Access access);

    // The value, or nothing when the file, the section or the key is missing or the file cannot be read
    // (then the file counts as missing).
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    // The values of several keys of one section, from one reading of the file.
    std::vector<std::optional<std::string>> Read(std::string_view section,
                                                 const std::vector<std::string>& keys) const;

    // Applies the writes to the file's current text and replaces the file once; missing folders are created.
    // On failure the file is left as it was and the result is false; a line goes to stderr (see above),
    // except when an ordinary user may not write a machine-wide file.
    bool Write(const std::vector<ProfileWrite>& writes) const;

private:
    std::optional<std::string> ReadOrReport() const;
    bool WriteFailed(std::error_code error) const;
    // A problem that stays (a read-only file, a full disk) would otherwise repeat at every read or write.
    void ReportOnce(const char* action, const std::string& reason) const;

    std::filesystem::path file_;
    Access access_;
    mutable bool reported_ = false;
};
