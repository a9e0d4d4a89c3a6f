#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>
#include <memory>
#include <optional>

// A whole HTTP/1.1 answer that closes its connection.
QByteArray HttpAnswer(int status, const QByteArray& body, const QByteArray& extraHeaders = {});

// A server on the loopback interface, in the test's own thread: plain HTTP, or HTTPS with the given
// configuration. It answers every request with the same bytes, except for paths given answers of their own.
class LoopbackServer {
public:
    enum class Pace {
        AtOnce,
        AfterAFifthOfASecond,
        OneBytePerSecond,
        Never,  // accepts the connection and then neither reads nor writes (without TLS: no handshake either)
    };

    LoopbackServer(std::optional<QSslConfiguration> tls, QByteArray answer, Pace pace = Pace::AtOnce);
    // Its sockets call back into it.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    QString Url(const QString& host = QStringLiteral("localhost"),
                const QString& path = QStringLiteral("/numivox/NXVersionCheck.txt")) const;
    void AnswerPath(const QByteArray& path, const QByteArray& answer) { m_pathAnswers[path] = answer; }
    quint16 Port() const { return m_server->serverPort(); }
    int Connections() const { return m_connections; }
    // The head of each request received.
    const QList<QByteArray>& Requests() const { return m_requests; }

private:
    void Accept();
    void Answer(QTcpSocket& socket, const QByteArray& head);

    bool m_tls;
    QByteArray m_answer;
    QMap<QByteArray, QByteArray> m_pathAnswers;
    Pace m_pace;
    std::unique_ptr<QTcpServer> m_server;
    int m_connections = 0;
    QList<QByteArray> m_requests;
};
