/*
 * Builds the start-up message for data folders missing from the program folder, naming each one
 * with what the user loses without it.
 */
#include "platform/linux/StartupChecks.h"

#include <array>
#include <system_error>

namespace {

struct DataFolder {
    const char* name;
    const char* withoutIt;
};

constexpr std::array kDataFolders{
    DataFolder{"Sound", "nothing is spoken"},
    DataFolder{"Help", "no help pages"},
};

// A path that cannot be examined counts as no folder; the error_code overload keeps is_directory
// from throwing.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::string MissingDataProblem(const std::filesystem::path& programFolder) {
    std::string missing;
    for (const DataFolder& folder : kDataFolders) {
        if (IsFolder(programFolder / folder.name)) continue;
        // With both folders missing the text reads "no Sound/ folder (nothing is spoken), no Help/
        // folder (no help pages)".
        missing += missing.empty() ? "no " : ", no ";
        missing += std::string(folder.name) + "/ folder (" + folder.withoutIt + ")";
    }
    if (missing.empty()) return {};
    return programFolder.string() + " has " + missing +
           ". Start the installed numivox, or the one in a build folder, which has its data beside it.";
}
