#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

// A server on the loopback interface that never answers: the system completes each connection, and nobody
// ever reads from it or writes to it. A program pointed at it waits until it gives up by itself.
class SilentServer {
public:
    SilentServer() : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(m_socket, 8) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on the loopback interface");
        m_port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(m_socket); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    // "http://127.0.0.1:<port>", as a proxy setting names it.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // Someone has connected.
    bool Connected() const {
        pollfd waiting{m_socket, POLLIN, 0};
        return poll(&waiting, 1, 0) == 1;
    }

private:
    int m_socket;
    unsigned short m_port = 0;
};
