#include "platform/qt/QtHtmlView.h"

#include <QImage>
#include <QStyle>
#include <QTextCharFormat>

#include "platform/qt/PageLinks.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/WidgetPlacement.h"

namespace {

// A file's address from its path as the file system names it: the bytes are percent-encoded, so that a name
// that is not UTF-8 stays the same name in this address and in every address resolved against it.
QUrl FileUrl(const std::string& path) {
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
}

// The path of a file address as the file system names it; QUrl::toLocalFile would replace every byte that is
// not UTF-8.
std::string LocalPath(const QUrl& file) {
    return QByteArray::fromPercentEncoding(file.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

}  // namespace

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
    QUrl page = FileUrl(path);
    if (!fragment.empty()) page.setFragment(QString::fromStdString(fragment));
    setSource(page, QTextDocument::HtmlResource);
}

// Plain text takes the cursor's character format, which a clicked link leaves as the link's.
void QtHtmlView::ShowMessage(const std::string& text) {
    setCurrentCharFormat(QTextCharFormat());
    setPlainText(QString::fromStdString(text));
}

void QtHtmlView::OpenInBrowser(const std::string& url) { QtShell().OpenUrl(url); }

// A step back or forward shows the page from its start, as following a link does. QTextBrowser would select
// the link last followed from it, and a screen reader would read that line instead of the page's first. With
// no page to step to, the page and its caret stay as they are.
void QtHtmlView::backward() {
    if (!isBackwardAvailable()) return;
    QTextBrowser::backward();
    ShowFromStart();
}

void QtHtmlView::forward() {
    if (!isForwardAvailable()) return;
    QTextBrowser::forward();
    ShowFromStart();
}

void QtHtmlView::ShowFromStart() { moveCursor(QTextCursor::Start); }

void QtHtmlView::OnAnchorClicked(const QUrl& link) {
    if (!m_events) return;
    const QUrl resolved = source().resolved(link);
    HtmlLink clicked;
    clicked.url = resolved.toString(QUrl::FullyEncoded).toStdString();
    clicked.scheme = resolved.scheme().toLower().toStdString();
    if (resolved.isLocalFile()) clicked.localPath = LocalPath(resolved);
    clicked.fragment = resolved.fragment(QUrl::FullyDecoded).toStdString();
    m_events->OnLinkClicked(clicked);
}

// Pages, pictures and style sheets all load here, their names resolved against the page. A refusal is never
// an empty QVariant, nor a picture that does not decode: the document would then read the file itself.
QVariant QtHtmlView::loadResource(int type, const QUrl& name) {
    const QUrl resolved = source().resolved(name);
    std::optional<std::string> bytes;
    if (m_events && resolved.isLocalFile()) bytes = m_events->OnLoadFile(LocalPath(resolved));
    const QByteArray data = bytes ? QByteArray::fromStdString(*bytes) : QByteArray();
    if (type != QTextDocument::ImageResource) return data;
    const QImage picture = QImage::fromData(data);
    return picture.isNull() ? style()->standardPixmap(QStyle::SP_FileIcon).toImage() : picture;
}
