#pragma once

#include <filesystem>
#include <string>

// The running process.
class IProcess {
public:
    virtual ~IProcess() = default;

    // The executable's full path, in its real letter case, however long.
    virtual std::filesystem::path ExecutablePath() const = 0;
    // The arguments after the program's name, joined by single blanks; empty when there are none.
    virtual std::string CommandLine() const = 0;
    // false when the folder cannot be made the current directory.
    virtual bool SetCurrentDirectory(const std::filesystem::path& folder) = 0;
};
