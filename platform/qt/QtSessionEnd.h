#pragma once

#include <QSocketNotifier>
#include <memory>

#include "platform/ISessionEnd.h"
#include "platform/linux/TerminationSignals.h"

// Turns the signals that ask the program to end into a session's end: the events hear of it in whichever
// event loop runs (a dialog's, a message box's, a version check's wait), then the process ends by the signal,
// so that whoever sent it or started the program sees that it ended so. A signal that comes before any loop
// runs waits in the pipe for the first.
class QtSessionEnd : public ISessionEnd {
public:
    // After QApplication; requests are the program's handlers, installed as early as it starts.
    explicit QtSessionEnd(TerminationSignals& requests);

    void SetEvents(ISessionEndEvents* events) override;

private:
    void OnRequest();

    TerminationSignals& m_requests;
    std::unique_ptr<QSocketNotifier> m_notifier;
    ISessionEndEvents* m_events = nullptr;
};
