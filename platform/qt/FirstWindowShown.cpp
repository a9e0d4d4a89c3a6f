/*
 * Filters every event of the application until some window is exposed. It then removes itself and
 * queues the callback on a zero timer, so the callback runs after the current event.
 */
#include "platform/qt/FirstWindowShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

FirstWindowShown::FirstWindowShown(std::function<void()> then) : m_then(std::move(then)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstWindowShown::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
        QCoreApplication::instance()->removeEventFilter(this);
        // After this event: the window paints first.
        QTimer::singleShot(0, this, m_then);
    }
    // Returning false lets the expose event still reach its window.
    return false;
}
