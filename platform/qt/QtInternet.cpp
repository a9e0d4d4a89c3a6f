#include "platform/qt/QtInternet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace {

bool IsHttps(const QUrl& url) { return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty(); }

// A redirect may only lead to another page of the same server, over HTTPS.
bool SameServer(const QUrl& from, const QUrl& to) {
    return IsHttps(to) && to.host() == from.host() && to.port(443) == from.port(443);
}

QNetworkRequest UncachedRequest(const QUrl& url, const QSslConfiguration& tls) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("NXVersionCheck"));
    request.setRawHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setSslConfiguration(tls);
    return request;
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

bool IsDragAndDrop(QEvent::Type type) {
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

// Input that Qt hands on as sent rather than spontaneous events: a drag over a window and its drop, and a
// shortcut, which Qt takes from the key press before the press itself reaches the window.
bool IsSentUserInput(QEvent::Type type) { return IsDragAndDrop(type) || type == QEvent::Shortcut; }

bool IsBlockedInput(const QEvent& event) {
    return event.spontaneous() ? IsUserInput(event.type()) : IsSentUserInput(event.type());
}

// The window an event goes to, whether it is sent to the window, to one of its widgets or to an object a
// widget owns (a shortcut).
QWindow* WindowOf(QObject* receiver) {
    for (QObject* object = receiver; object; object = object->parent()) {
        if (auto* window = qobject_cast<QWindow*>(object)) return window;
        if (auto* widget = qobject_cast<QWidget*>(object)) return widget->window()->windowHandle();
    }
    return nullptr;
}

// Drops what the user does to the windows shown when it was made: keys, shortcuts, buttons, wheel, touch,
// context menus, drops and closing. Everything else, painting and timers included, goes on. A window that
// opens meanwhile (a box about a sound that failed, a menu) takes input as usual: it runs a loop of its own,
// which the wait cannot end, so a window nobody could answer would keep the program waiting for good.
class UserInputDropper : public QObject {
public:
    UserInputDropper() {
        // All windows, not only the top-level ones, which leave out the tray icon's: the tray embeds it.
        for (QWindow* window : QGuiApplication::allWindows())
            if (window->isVisible()) m_shownAtStart.append(window);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~UserInputDropper() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!IsBlockedInput(*event) || !ShownAtStart(WindowOf(receiver))) return false;
        if (IsDragAndDrop(event->type())) event->ignore();  // the drag's source shows that nothing takes it
        return true;
    }

private:
    bool ShownAtStart(const QWindow* window) const {
        return !window || std::any_of(m_shownAtStart.cbegin(), m_shownAtStart.cend(),
                                      [window](const QPointer<QWindow>& shown) { return shown == window; });
    }

    // Guarded, so that a window made meanwhile where a closed one was is not taken for it.
    QList<QPointer<QWindow>> m_shownAtStart;
};

// The desktop's own proxy settings (on Linux the https_proxy and no_proxy variables); Qt uses none unless
// told.
class DesktopProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return systemProxyForQuery(query);
    }
};

// Qt reports an HTTP error status as an error of the content, protocol or server kind (codes from 201 on);
// lower codes are failures of the transfer itself.
int AnsweredStatus(const QNetworkReply& reply) {
    if (reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied)
        return 0;
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

}  // namespace

const QSslConfiguration& QtInternet::Tls() {
    if (m_tls) return *m_tls;
    m_tls = QSslConfiguration::defaultConfiguration();
    m_tls->setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Qt looks the system's authorities up in their folder and never reads OpenSSL's SSL_CERT_FILE, which
    // names more of them. Any authority given makes Qt stop looking, so the system's are listed too.
    const QString file = qEnvironmentVariable("SSL_CERT_FILE");
    const QList<QSslCertificate> named =
        file.isEmpty() ? QList<QSslCertificate>{} : QSslCertificate::fromPath(file);
    if (!named.isEmpty()) m_tls->setCaCertificates(QSslConfiguration::systemCaCertificates() + named);
    return *m_tls;
}

bool QtInternet::IsConnected() {
    if (!m_reachabilityLoaded) {
        m_reachabilityLoaded = true;
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }
    const QNetworkInformation* information = QNetworkInformation::instance();
    return !information || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

HttpResponse QtInternet::Get(const std::string& url, std::size_t maxBytes) {
    const QUrl target(QString::fromStdString(url), QUrl::StrictMode);
    if (!IsHttps(target)) return {};
    const auto limit = static_cast<qsizetype>(maxBytes);

    QNetworkAccessManager manager;
    manager.setProxyFactory(new DesktopProxies);  // the manager owns it
    const std::unique_ptr<QNetworkReply> reply(manager.get(UncachedRequest(target, Tls())));
    QEventLoop loop;
    QByteArray body;
    bool decided = false;
    HttpResponse response;
    auto decide = [&](int status) {
        if (decided) return;
        decided = true;
        response.status = status;
        loop.quit();
    };
    auto readBody = [&] {
        if (reply->isOpen()) body += reply->read(limit - body.size());
    };
    QObject::connect(reply.get(), &QNetworkReply::redirected, &loop, [&](const QUrl& next) {
        if (SameServer(target, next))
            emit reply->redirectAllowed();
        else
            decide(0);
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        readBody();
        if (body.size() >= limit) decide(AnsweredStatus(*reply));
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, [&] {
        readBody();
        decide(AnsweredStatus(*reply));
    });
    QTimer::singleShot(kTimeBoundMs, Qt::PreciseTimer, &loop, [&] { decide(0); });
    if (!decided) {
        const UserInputDropper dropper;
        loop.exec();
    }

    reply->abort();
    if (response.status != 0) response.body.assign(body.constData(), static_cast<std::size_t>(body.size()));
    return response;
}
