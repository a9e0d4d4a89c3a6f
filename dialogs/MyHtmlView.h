#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/IDialogHost.h"
#include "platform/IHtmlView.h"

// The help view: shows the pages of one help folder and keeps the user inside it. A link to another page
// of the folder is followed in the view; a web or mail address goes to the user's browser; anything else
// (a file outside the folder, other schemes) is not followed. The same folder rule holds for everything the
// view loads (the pages, their pictures and style sheets), and only regular files up to kLargestFile are
// read.
class CMyHtmlView : public IHtmlViewEvents {
public:
    static constexpr std::uintmax_t kLargestFile = 16 * 1024 * 1024;

    explicit CMyHtmlView(std::filesystem::path helpFolder);
    CMyHtmlView(const CMyHtmlView&) = delete;
    CMyHtmlView& operator=(const CMyHtmlView&) = delete;

    // Makes the view's window in the dialog; false when it could not be made.
    bool Create(IDialogHost& dialog);
    // Shows the page at path, or a one-line message naming it when there is no such file or it may not be
    // read.
    void Navigate2(const std::filesystem::path& path, const std::string& fragment = {});
    void MoveWindow(const Rect& rect);

    void OnLinkClicked(const HtmlLink& link) override;
    std::optional<std::string> OnLoadFile(const std::string& localPath) override;

private:
    bool InsideHelpFolder(const std::filesystem::path& path) const;
    bool MayRead(const std::filesystem::path& path) const;

    std::filesystem::path m_helpFolder;
    IHtmlView* m_view = nullptr;
};
