#include "platform/linux/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t g_writeEnd = -1;
// The signal that asked first, 0 before any; lock-free, so the handler may use it.
std::atomic<int> g_firstRequest{0};
static_assert(std::atomic<int>::is_always_lock_free);

void SetAction(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

bool IgnoredNow(int signal) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

void OnTerminationSignal(int signal) {
    const int savedErrno = errno;
    int none = 0;
    if (g_firstRequest.compare_exchange_strong(none, signal)) {
        const auto number = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &number, 1);
    } else if (signal != SIGHUP) {
        // The program has not ended since the first request, and may never: this one ends it as the handler
        // returns.
        SetAction(signal, SIG_DFL, 0);
        raise(signal);
    }
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals() {
    sigemptyset(&m_handled);
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    g_writeEnd = m_pipe[1];
    g_firstRequest = 0;
    for (int signal : kSignals) {
        // Whoever started the program chose that it should not end by this signal.
        if (IgnoredNow(signal)) continue;
        SetAction(signal, OnTerminationSignal, SA_RESTART);
        sigaddset(&m_handled, signal);
    }
}

TerminationSignals::~TerminationSignals() {
    for (int signal : kSignals)
        if (sigismember(&m_handled, signal)) SetAction(signal, SIG_DFL, 0);
    g_writeEnd = -1;
    for (int end : m_pipe)
        if (end >= 0) ::close(end);
}

int TerminationSignals::TakeSignal() {
    int taken = 0;
    unsigned char number = 0;
    while (::read(m_pipe[0], &number, 1) == 1) taken = number;
    return taken;
}

void TerminationSignals::EndBy(int signal) {
    SetAction(signal, SIG_DFL, 0);
    raise(signal);
    // raise returns only while the signal is blocked; then the status a shell gives a program it ended.
    ::_exit(128 + signal);
}
