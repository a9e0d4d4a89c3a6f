#include "platform/qt/QtInternet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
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

// Drops what the user does while it exists: keys, buttons, wheel, touch, context menus and closing windows.
// Everything else, painting and timers included, goes on.
class UserInputDropper : public QObject {
public:
    UserInputDropper() { QCoreApplication::instance()->installEventFilter(this); }
    ~UserInputDropper() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!event->spontaneous()) return false;
        switch (event->type()) {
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
