#include "platform/linux/StartupChecks.h"

#include <xcb/xcb.h>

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

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::string XDisplayProblem(const char* display) {
    if (display == nullptr || *display == '\0')
        return "no X display: DISPLAY is not set. Start Numivox from an X11 or XWayland desktop session, or "
               "set DISPLAY to a running X server (for example DISPLAY=:0).";
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reached) return {};
    return std::string("cannot open the X display \"") + display +
           "\" named by DISPLAY. Check that its X server (or XWayland) runs and lets you in, or set DISPLAY "
           "to the display of your desktop session.";
}

std::string MissingDataProblem(const std::filesystem::path& programFolder) {
    std::string missing;
    for (const DataFolder& folder : kDataFolders) {
        if (IsFolder(programFolder / folder.name)) continue;
        missing += missing.empty() ? "no " : ", no ";
        missing += std::string(folder.name) + "/ folder (" + folder.withoutIt + ")";
    }
    if (missing.empty()) return {};
    return programFolder.string() + " has " + missing +
           ". Start the installed numivox, or the one in a build folder, which has its data beside it.";
}
