#pragma once

#include <QObject>
#include <functional>

// Calls a function once, when the first of the program's windows (the main window or the tray icon)
// appears on the screen: work that can wait for a window then does not delay it.
class FirstWindowShown : public QObject {
public:
    // Needs the QApplication.
    explicit FirstWindowShown(std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_then;
};
