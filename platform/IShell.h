#pragma once

#include <string>

// Opens documents and web pages in the programs the user chose for them.
class IShell {
public:
    virtual ~IShell() = default;

    // Hands the address to the desktop as one argument, with no command shell in between; false when
    // nothing could open it.
    virtual bool OpenUrl(const std::string& url) = 0;
};
