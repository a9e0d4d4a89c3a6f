/*
 * Presents this process through IProcess: the command line is joined once from argv and kept,
 * while the executable path is read at each call.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/IProcess.h"

// This process, from /proc/self/exe and its arguments.
class LinuxProcess : public IProcess {
public:
    LinuxProcess(int argc, const char* const* argv);

    std::filesystem::path ExecutablePath() const override;
    std::string CommandLine() const override;
    bool SetCurrentDirectory(const std::filesystem::path& folder) override;

private:
    std::string m_commandLine;
};
