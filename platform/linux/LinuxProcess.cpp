/*
 * Serves the process interface from the /proc/self/exe link, the arguments joined once at
 * construction, and chdir.
 */
#include "platform/linux/LinuxProcess.h"

#include <unistd.h>

#include <system_error>

LinuxProcess::LinuxProcess(int argc, const char* const* argv) {
    // Skips argv[0]; the rest are joined by single spaces without quoting.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) m_commandLine += ' ';
        m_commandLine += argv[i];
    }
}

std::filesystem::path LinuxProcess::ExecutablePath() const {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    // An unreadable link gives the empty path.
    return error ? std::filesystem::path() : path;
}

std::string LinuxProcess::CommandLine() const { return m_commandLine; }

bool LinuxProcess::SetCurrentDirectory(const std::filesystem::path& folder) {
    return ::chdir(folder.c_str()) == 0;
}
