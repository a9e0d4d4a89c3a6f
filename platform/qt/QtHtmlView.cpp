#include "platform/qt/QtHtmlView.h"

#include "platform/qt/PageLinks.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/WidgetPlacement.h"

QtHtmlView::QtHtmlView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::Box);
    // A caret that the arrow keys move, so that a screen reader reads the page line by line.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    new PageLinks(this);
    connect(this, &QTextBrowser::anchorClicked, this, &QtHtmlView::OnAnchorClicked);
}

Rect QtHtmlView::GetPlacement() const { return PlacementOf(*this); }

void QtHtmlView::SetPlacement(const Rect& rect) { Place(*this, rect); }

void QtHtmlView::SetEvents(IHtmlViewEvents* events) { m_events = events; }

void QtHtmlView::ShowPage(const std::string& path, const std::string& fragment) {
    QUrl page = QUrl::fromLocalFile(QString::fromStdString(path));
    if (!fragment.empty()) page.setFragment(QString::fromStdString(fragment));
    setSource(page, QTextDocument::HtmlResource);
}

void QtHtmlView::ShowMessage(const std::string& text) { setPlainText(QString::fromStdString(text)); }

void QtHtmlView::OpenInBrowser(const std::string& url) { QtShell().OpenUrl(url); }

void QtHtmlView::OnAnchorClicked(const QUrl& link) {
    if (!m_events) return;
    const QUrl resolved = source().resolved(link);
    HtmlLink clicked;
    clicked.url = resolved.toString(QUrl::FullyEncoded).toStdString();
    clicked.scheme = resolved.scheme().toLower().toStdString();
    if (resolved.isLocalFile()) clicked.localPath = resolved.toLocalFile().toStdString();
    clicked.fragment = resolved.fragment(QUrl::FullyDecoded).toStdString();
    m_events->OnLinkClicked(clicked);
}
