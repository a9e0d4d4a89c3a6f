#pragma once

#include <QObject>
#include <QTextBrowser>
#include <QUrl>
#include <vector>

#include "platform/qt/PageText.h"

// A link of the page a view shows: its text, where that lies in the page and where it leads.
class PageLink : public QObject {
public:
    PageLink(QObject* links, QTextBrowser* view, const QUrl& href, const QString& text, int start, int end);

    QTextBrowser* View() const { return m_view; }
    const QString& Text() const { return m_text; }
    int Start() const { return m_start; }
    int End() const { return m_end; }
    // Follows the link as a click would, once the caller is done: following it replaces the page's links.
    void Follow() const;

private:
    QTextBrowser* m_view;
    QUrl m_href;
    QString m_text;
    int m_start;
    int m_end;
};

// The links of a view's page as screen readers find them: objects inside the page, announced when the
// keyboard reaches one. Each page the view shows, as after a link or a step back or forward, is a new
// document to screen readers, as a browser's page is: the old page and its links leave, the new ones come,
// and the new page takes the focus if the view has it, so that it is read whatever had the focus before.
class PageLinks : public QObject {
public:
    explicit PageLinks(QTextBrowser* view);

    const std::vector<PageLink*>& Links() const { return m_links; }
    // The text of the view's page, taken once for each page it shows.
    const PageText& Page() const { return m_page; }
    // The links of the view, if it keeps them.
    static const PageLinks* Of(const QTextEdit& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Collect();
    void Forget();
    void RenewPage();
    void AnnounceReachedLink();

    QTextBrowser* m_view;
    PageText m_page;
    std::vector<PageLink*> m_links;
};
