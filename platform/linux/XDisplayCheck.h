#pragma once

#include <string>

struct xcb_connection_t;

// The start-up check that the X display named by DISPLAY can be reached. Without one Qt aborts with a list
// of its platform plugins, which tells a user nothing. The check's connection stays open for the check's
// lifetime: on an X server with no other client, closing it before Qt has connected would reset the server
// under Qt's own connection.
class XDisplayCheck {
public:
    // display: the value of DISPLAY; null when it is unset.
    explicit XDisplayCheck(const char* display);
    ~XDisplayCheck();
    XDisplayCheck(const XDisplayCheck&) = delete;
    XDisplayCheck& operator=(const XDisplayCheck&) = delete;

    // One line for stderr that says what is wrong and how to fix it; empty when the display was reached.
    const std::string& Problem() const { return m_problem; }

private:
    xcb_connection_t* m_connection = nullptr;
    std::string m_problem;
};
