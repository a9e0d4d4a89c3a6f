#include "platform/qt/QtSessionEnd.h"

#include <cstdio>

QtSessionEnd::QtSessionEnd(TerminationSignals& requests) : m_requests(requests) {
    if (requests.Descriptor() < 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(requests.Descriptor(), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { OnRequest(); });
}

void QtSessionEnd::SetEvents(ISessionEndEvents* events) { m_events = events; }

// Ends here rather than unwinding: the loops of the dialogs open at this moment would each go on with what
// their user was asked.
void QtSessionEnd::OnRequest() {
    const int signal = m_requests.TakeSignal();
    if (m_events) m_events->OnEndSession();
    std::fflush(nullptr);
    TerminationSignals::EndBy(signal);
}
