#pragma once

#include <QTextBrowser>

#include "platform/IHtmlView.h"

// An HTML view over QTextBrowser: it runs no scripts, fetches nothing from the network and follows no link
// by itself; the links go to its events, and it reads every file through them.
class QtHtmlView : public QTextBrowser, public IHtmlView {
public:
    explicit QtHtmlView(QWidget* parent);

    Rect GetPlacement() const override;
    void SetPlacement(const Rect& rect) override;
    void SetEvents(IHtmlViewEvents* events) override;
    void ShowPage(const std::string& path, const std::string& fragment) override;
    void ShowMessage(const std::string& text) override;
    void OpenInBrowser(const std::string& url) override;

    void backward() override;
    void forward() override;

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void OnAnchorClicked(const QUrl& link);
    void ShowFromStart();

    IHtmlViewEvents* m_events = nullptr;
};
