/*
 * Builds raw HTTP answers and runs a loopback server that accepts connections, collects each
 * request head and replies with fixed bytes at one of several paces. All of it runs on the test's
 * own event loop, so answers go out only while that loop turns.
 */
#include "LoopbackServer.h"

#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>
#include <stdexcept>

// Content-Length comes from the body size, and extraHeaders go before the blank line, so each
// extra header must end in CRLF.
QByteArray HttpAnswer(int status, const QByteArray& body, const QByteArray& extraHeaders) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Status\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

LoopbackServer::LoopbackServer(std::optional<QSslConfiguration> tls, QByteArray answer, Pace pace)
    : m_tls(tls.has_value()), m_answer(std::move(answer)), m_pace(pace) {
    if (tls) {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(*tls);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    // A TLS connection becomes pending once its handshake is over.
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(),
                     [this] { Accept(); });
    // No port is given to listen, so the system picks a free one, which Port then reports.
    if (!m_server->listen(QHostAddress::LocalHost)) throw std::runtime_error("cannot listen on the loopback");
}

QString LoopbackServer::Url(const QString& host, const QString& path) const {
    return (m_tls ? QStringLiteral("https://") : QStringLiteral("http://")) + host + ':' +
           QString::number(Port()) + path;
}

void LoopbackServer::Accept() {
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        ++m_connections;
        // A Never server counts the connection but attaches no reader, so the socket stays open
        // and silent.
        if (m_pace == Pace::Never) continue;
        // The head is shared by the lambda's copies and grows across readyRead calls until the
        // blank line arrives.
        auto head = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
            *head += socket->readAll();
            const qsizetype end = head->indexOf("\r\n\r\n");
            if (end < 0) return;
            // Stored without the blank line; it is cleared after answering, so a later request on
            // the same socket starts fresh.
            m_requests.append(head->left(end));
            Answer(*socket, m_requests.last());
            head->clear();
        });
    }
}

void LoopbackServer::Answer(QTcpSocket& socket, const QByteArray& head) {
    // The path is the second space-separated word of the request line, e.g. "/elsewhere.txt" from
    // "GET /elsewhere.txt HTTP/1.1"; with no second word it is empty and the default answer is
    // used.
    const QByteArray path = head.split(' ').value(1);
    const QByteArray answer = m_pathAnswers.value(path, m_answer);
    auto answerWhole = [&socket, answer] {
        socket.write(answer);
        socket.disconnectFromHost();
    };
    if (m_pace == Pace::AtOnce) return answerWhole();
    if (m_pace == Pace::AfterAFifthOfASecond) return QTimer::singleShot(200, &socket, answerWhole);
    // The timer is a child of the socket and ends with it; it writes one byte a second and never
    // disconnects.
    auto* drip = new QTimer(&socket);
    QObject::connect(drip, &QTimer::timeout, &socket, [&socket, answer, sent = qsizetype{0}]() mutable {
        if (sent < answer.size()) socket.write(answer.mid(sent++, 1));
    });
    drip->start(1000);
}
