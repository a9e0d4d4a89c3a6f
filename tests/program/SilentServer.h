#pragma once

#include <poll.h>
#include <unistd.h>

#include <string>

#include "tests/program/LoopbackSockets.h"

// A server on the loopback interface that never answers: the system completes each connection, and nobody
// ever reads from it or writes to it. A program pointed at it waits until it gives up by itself.
class SilentServer {
public:
    SilentServer() : m_socket(loopback::Listen(m_port)) {}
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
    int m_port = 0;
    int m_socket;
};
