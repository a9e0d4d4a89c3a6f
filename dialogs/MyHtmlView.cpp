#include "dialogs/MyHtmlView.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Addresses that belong to the user's web browser or mail program.
constexpr std::array<const char*, 3> kBrowserSchemes = {"http", "https", "mailto"};

bool IsBrowserScheme(const std::string& scheme) {
    return std::find(kBrowserSchemes.begin(), kBrowserSchemes.end(), scheme) != kBrowserSchemes.end();
}

// The path with every link and "." or ".." resolved, as far as it exists.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : resolved;
}

// Up to size bytes from the open file; fewer when it ends early or fails.
std::string ReadUpTo(int file, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file, bytes.data() + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

// The bytes of a regular file no larger than largest; nothing for anything else. The type is checked on the
// opened file, which is opened without blocking, so a pipe or a device under a page's name is never read.
std::optional<std::string> ReadRegularFile(const fs::path& path, std::uintmax_t largest) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) <= largest)
        bytes = ReadUpTo(file, static_cast<std::size_t>(status.st_size));
    ::close(file);
    return bytes;
}

}  // namespace

CMyHtmlView::CMyHtmlView(fs::path helpFolder) : m_helpFolder(Resolved(helpFolder)) {}

bool CMyHtmlView::Create(IDialogHost& dialog) {
    m_view = dialog.CreateHtmlView("Help page");
    if (!m_view) return false;
    m_view->SetEvents(this);
    return true;
}

void CMyHtmlView::Navigate2(const fs::path& path, const std::string& fragment) {
    if (!m_view) return;
    std::error_code error;
    if (!fs::exists(path, error))
        m_view->ShowMessage("The help page " + path.string() + " could not be found.");
    else if (!MayRead(path))
        m_view->ShowMessage("The help page " + path.string() + " could not be shown.");
    else
        m_view->ShowPage(path.string(), fragment);
}

void CMyHtmlView::MoveWindow(const Rect& rect) {
    if (m_view) m_view->SetPlacement(rect);
}

void CMyHtmlView::OnLinkClicked(const HtmlLink& link) {
    if (link.scheme == "file" && !link.localPath.empty()) {
        if (InsideHelpFolder(link.localPath)) Navigate2(Resolved(link.localPath), link.fragment);
        return;
    }
    if (IsBrowserScheme(link.scheme)) m_view->OpenInBrowser(link.url);
}

std::optional<std::string> CMyHtmlView::OnLoadFile(const std::string& localPath) {
    if (!InsideHelpFolder(localPath)) return std::nullopt;
    return ReadRegularFile(Resolved(localPath), kLargestFile);
}

bool CMyHtmlView::InsideHelpFolder(const fs::path& path) const {
    const fs::path relative = Resolved(path).lexically_relative(m_helpFolder);
    return !relative.empty() && *relative.begin() != "..";
}

// A regular file inside the help folder (links followed) that is not too large to read.
bool CMyHtmlView::MayRead(const fs::path& path) const {
    std::error_code error;
    const fs::path resolved = Resolved(path);
    return InsideHelpFolder(resolved) && fs::is_regular_file(resolved, error) &&
           fs::file_size(resolved, error) <= kLargestFile;
}
