#include "platform/qt/PageLinks.h"

#include <QKeyEvent>
#include <QTextBlock>

#include "platform/qt/AnnounceFocus.h"

PageLink::PageLink(QObject* links, QTextBrowser* view, const QUrl& href, const QString& text, int start,
                   int end)
    : QObject(links), m_view(view), m_href(href), m_text(text), m_start(start), m_end(end) {}

void PageLink::Follow() const {
    QMetaObject::invokeMethod(
        m_view, [view = m_view, href = m_href] { emit view->anchorClicked(href); }, Qt::QueuedConnection);
}

PageLinks::PageLinks(QTextBrowser* view) : QObject(view), m_view(view), m_page(*view->document()) {
    connect(view, &QTextEdit::textChanged, this, &PageLinks::Collect);
    view->installEventFilter(this);
}

// Tab and Shift+Tab select the next link without a word to anyone; once the view has done so, the link is
// announced.
bool PageLinks::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        QMetaObject::invokeMethod(this, &PageLinks::AnnounceReachedLink, Qt::QueuedConnection);
    return false;
}

const PageLinks* PageLinks::Of(const QTextEdit& view) {
    for (const QObject* child : view.children())
        if (const auto* links = dynamic_cast<const PageLinks*>(child)) return links;
    return nullptr;
}

namespace {

// A run of the page's text that leads to one address: the document's positions of its start and end.
struct LinkRun {
    QString href;
    int start, end;
};

// A link is the run of the page's text that leads to one address, whatever its look; the view selects it
// whole when the keyboard reaches it.
std::vector<LinkRun> LinkRuns(const QTextDocument& document) {
    std::vector<LinkRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (!fragment.charFormat().isAnchor() || href.isEmpty()) continue;
            const int end = fragment.position() + fragment.length();
            if (!runs.empty() && runs.back().href == href && runs.back().end == fragment.position())
                runs.back().end = end;
            else
                runs.push_back({href, fragment.position(), end});
        }
    return runs;
}

}  // namespace

// A link is named by its text as a screen reader reads it, a picture in it by its alt text.
void PageLinks::Collect() {
    m_page = PageText(*m_view->document());
    Forget();
    RenewPage();
    for (const LinkRun& run : LinkRuns(*m_view->document())) {
        const int start = m_page.OffsetOf(run.start);
        const QString text = m_page.Text().mid(start, m_page.OffsetOf(run.end) - start);
        m_links.push_back(new PageLink(this, m_view, QUrl(run.href), text, run.start, run.end));
        QAccessibleEvent created(m_links.back(), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
    if (m_view->hasFocus()) AnnounceFocus(m_view);
}

// The old page's links leave it before it leaves itself.
void PageLinks::Forget() {
    for (PageLink* link : m_links) {
        QAccessibleEvent destroyed(link, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&destroyed);
        delete link;
    }
    m_links.clear();
}

// A screen reader speaks a focus only when it moves to another object; the view's page would otherwise stay
// one object from page to page, and a new page whose view had the focus would go unread.
void PageLinks::RenewPage() {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(m_view);
    if (!page) return;
    QAccessibleEvent destroyed(m_view, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&destroyed);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(page));
    QAccessibleEvent created(m_view, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

void PageLinks::AnnounceReachedLink() {
    if (!m_view->hasFocus()) return;
    const QTextCursor cursor = m_view->textCursor();
    for (PageLink* link : m_links)
        if (cursor.selectionStart() == link->Start() && cursor.selectionEnd() == link->End()) {
            AnnounceFocus(link);
            return;
        }
}
