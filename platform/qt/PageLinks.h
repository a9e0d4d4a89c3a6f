#pragma once

#include <QObject>
#include <QTextEdit>
#include <vector>

// A link of the page a view shows: its text and where that lies in the page.
class PageLink : public QObject {
public:
    PageLink(QObject* links, QTextEdit* view, const QString& text, int start, int end);

    QTextEdit* View() const { return m_view; }
    const QString& Text() const { return m_text; }
    int Start() const { return m_start; }
    int End() const { return m_end; }

private:
    QTextEdit* m_view;
    QString m_text;
    int m_start;
    int m_end;
};

// The links of a view's page as screen readers find them: objects inside the page, announced when the
// keyboard reaches one; a new page, as when a link is followed, is announced by the page taking the focus
// again.
class PageLinks : public QObject {
public:
    explicit PageLinks(QTextEdit* view);

    const std::vector<PageLink*>& Links() const { return m_links; }
    // The links of the view, if it keeps them.
    static const PageLinks* Of(const QTextEdit& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Collect();
    void AnnounceReachedLink();

    QTextEdit* m_view;
    std::vector<PageLink*> m_links;
};
