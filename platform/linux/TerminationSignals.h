#pragma once

// SIGTERM, SIGINT and SIGHUP, which ask the program to end. Their handler only writes the signal's number to
// a pipe, which is safe in a signal handler; the program reads it on its own thread when Descriptor()
// becomes readable. A second signal that comes before the program has acted on the first ends it at once,
// as the signal's default action does, so that a program stuck outside its event loop can still be ended.
// One instance at a time, for the handler has one pipe to write to.
class TerminationSignals {
public:
    // Installs the handlers.
    TerminationSignals();
    // Gives the signals their default action back.
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Readable once a signal has come.
    int Descriptor() const { return m_pipe[0]; }
    // The number of the last signal that came, or 0 for none; reading it empties the pipe.
    int TakeSignal();

private:
    int m_pipe[2] = {-1, -1};
};
