#pragma once

#include <string>
#include <vector>

#include "platform/IHtmlView.h"

// An HTML view in memory: remembers what it was last told to show and the addresses handed to the browser.
class FakeHtmlView : public IHtmlView {
public:
    Rect GetPlacement() const override { return placement; }
    void SetPlacement(const Rect& rect) override { placement = rect; }
    void SetEvents(IHtmlViewEvents* viewEvents) override { events = viewEvents; }
    void ShowPage(const std::string& path, const std::string& fragment) override {
        page = path;
        anchor = fragment;
        message.clear();
    }
    void ShowMessage(const std::string& text) override {
        message = text;
        page.clear();
        anchor.clear();
    }
    void OpenInBrowser(const std::string& url) override { browserUrls.push_back(url); }

    Rect placement;
    IHtmlViewEvents* events = nullptr;
    std::string accessibleName;
    std::string page;
    std::string anchor;
    std::string message;
    std::vector<std::string> browserUrls;
};
