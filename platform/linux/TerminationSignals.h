#pragma once

#include <signal.h>

// SIGTERM, SIGINT and SIGHUP, which ask the program to end. The first of them is written to a pipe, which is
// safe in a signal handler; the program reads it on its own thread when Descriptor() becomes readable, does
// what it must before it ends, and then ends by that signal (EndBy), so that whoever started it sees why it
// ended. After the first, a SIGINT or SIGTERM ends the program at once, so that one stuck outside its event
// loop can still be ended; a further SIGHUP changes nothing, for a closed terminal sends two. A signal that
// was ignored when the program started stays ignored, and so for the programs it starts (nohup, or a shell's
// background job). One instance at a time, for the handler has one pipe to write to.
class TerminationSignals {
public:
    // Installs the handlers.
    TerminationSignals();
    // Gives the signals it handled their default action back.
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Readable once a signal has come.
    int Descriptor() const { return m_pipe[0]; }
    // The signal that asked the program to end, or 0 for none yet; reading it empties the pipe.
    int TakeSignal();

    // Ends the process by the signal, with its default action, as if no handler had been there.
    [[noreturn]] static void EndBy(int signal);

private:
    int m_pipe[2] = {-1, -1};
    sigset_t m_handled{};
};
