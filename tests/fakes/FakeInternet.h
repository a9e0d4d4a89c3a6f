/*
 * Serves as the network: IsConnected counts each query and returns the connected flag, and Get
 * logs the address and size cap, runs whileFetching, then returns response.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/IInternet.h"

// Answers every GET with a preset response and records what was asked.
class FakeInternet : public IInternet {
public:
    struct Request {
        std::string url;
        std::size_t maxBytes;
    };

    bool IsConnected() override {
        ++connectedQueries;
        return connected;
    }
    HttpResponse Get(const std::string& url, std::size_t maxBytes) override {
        requests.push_back({url, maxBytes});
        if (whileFetching) whileFetching();
        // response is read after whileFetching, so the callback can change what this Get returns.
        return response;
    }

    bool connected = true;
    HttpResponse response;
    std::function<void()> whileFetching;
    int connectedQueries = 0;
    std::vector<Request> requests;
};
