#pragma once

#include <QSslConfiguration>
#include <optional>

#include "platform/IInternet.h"

// The Internet on Qt Network. Each GET has its own manager, so nothing (cookies, connections, credentials)
// outlives it, and waits in a local event loop that drops the user's input to the windows already shown: they
// repaint, but nothing the user does to them meanwhile happens, now or later. A window that opens during the
// wait takes input as usual.
class QtInternet : public IInternet {
public:
    // Connecting, the TLS handshake and the whole transfer together end within this time.
    static constexpr int kTimeBoundMs = 10'000;

    bool IsConnected() override;
    HttpResponse Get(const std::string& url, std::size_t maxBytes) override;

private:
    // Made at the first fetch: reading the system's authorities takes a while.
    const QSslConfiguration& Tls();

    std::optional<QSslConfiguration> m_tls;
    bool m_reachabilityLoaded = false;
};
