#pragma once

#include <cstddef>
#include <string>

// What one GET brought back: the HTTP status and the start of the body. A fetch that failed or ran out of
// time has status 0.
struct HttpResponse {
    int status = 0;
    std::string body;
};

// The Internet as the version check uses it.
class IInternet {
public:
    virtual ~IInternet() = default;

    // False only when the system knows that no connection exists; when it cannot tell, true.
    virtual bool IsConnected() = 0;
    // One GET of url from its server, past every cache, with no cookies. It returns once the body has ended
    // or maxBytes of it have arrived, or when its time runs out (then as a failure). Meanwhile the windows
    // repaint but ignore the user's input. HTTPS only, with the server's certificate and name checked.
    virtual HttpResponse Get(const std::string& url, std::size_t maxBytes) = 0;
};
