#pragma once

#include <optional>
#include <string>

#include "platform/IControl.h"

// A link that the user followed in an HTML view, resolved against the address of the page showing it.
struct HtmlLink {
    std::string url;        // the whole resolved address, for a browser
    std::string scheme;     // lower case: "file", "http", "https", "mailto" ...
    std::string localPath;  // for a file link: the file's absolute path, without the fragment
    std::string fragment;   // the part after '#', without it
};

class IHtmlViewEvents {
public:
    virtual ~IHtmlViewEvents() = default;

    // The view follows no link by itself: every click on a link comes here.
    virtual void OnLinkClicked(const HtmlLink& link) = 0;
    // Every local file the view loads (pages, pictures, style sheets) is read here: its bytes, or nothing
    // when the file may not be read.
    virtual std::optional<std::string> OnLoadFile(const std::string& localPath) = 0;
};

// A view that shows local HTML pages (no scripts, nothing fetched from the network; every file through its
// events).
class IHtmlView : public IControl {
public:
    virtual void SetEvents(IHtmlViewEvents* events) = 0;
    // Shows the local HTML file at path (absolute), scrolled to the anchor fragment when it is not empty.
    virtual void ShowPage(const std::string& path, const std::string& fragment) = 0;
    // Shows one line of plain text instead of a page.
    virtual void ShowMessage(const std::string& text) = 0;
    // Hands the address to the user's own web browser or mail program.
    virtual void OpenInBrowser(const std::string& url) = 0;
};
