#pragma once

#include <unistd.h>

#include <cerrno>

// A file descriptor, closed on every path out.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        const int savedError = errno;  // callers report the errno of the failure, not of this close
        if (descriptor_ >= 0) ::close(descriptor_);
        errno = savedError;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return descriptor_; }
    // The result of close matters after a write: it can report a failed write-back.
    int Close() {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result;
    }

private:
    int descriptor_;
};
