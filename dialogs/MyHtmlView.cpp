/*
 * Confines the help view to one folder, which is resolved once at construction. Each clicked file
 * link and each file the view asks to load is resolved the same way, and is kept only when it lies
 * under that folder. Navigation also requires a regular file no larger than kLargestFile, and
 * answers a missing or unreadable page with a message. Web and mail links go to the browser; other
 * links are dropped.
 */
#include "dialogs/MyHtmlView.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "platform/RegularFile.h"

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
    // When resolution fails, the lexical form still collapses "." and "..", so the folder test
    // sees a normalised path.
    return error ? path.lexically_normal() : resolved;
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
        // A file link outside the folder stops here, so it never reaches the browser check below.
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
    // With folder /p/Help, /p/Help/a.htm gives "a.htm" and passes; /p/x.htm gives "../x.htm" and
    // fails; the folder itself gives "." and passes.
    return !relative.empty() && *relative.begin() != "..";
}

// A regular file inside the help folder (links followed) that is not too large to read.
bool CMyHtmlView::MayRead(const fs::path& path) const {
    std::error_code error;
    const fs::path resolved = Resolved(path);
    return InsideHelpFolder(resolved) && fs::is_regular_file(resolved, error) &&
           fs::file_size(resolved, error) <= kLargestFile;
}
