/*
 * Gives each screen the logical dpi that DrawingDpi picks for it under the scale settings, then
 * flushes the window-system events so the changes are processed before this returns.
 */
#include "platform/qt/QtScreenDpi.h"

#include <qpa/qwindowsysteminterface.h>

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

void ApplyScaleSettings(const ScaleSettings& settings) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int index = 0; index < screens.size(); ++index) {
        QScreen* screen = screens[index];
        const std::string name = screen->name().toStdString();
        const int dpiX =
            DrawingDpi(static_cast<int>(std::lround(screen->logicalDotsPerInchX())), settings, name, index);
        const int dpiY =
            DrawingDpi(static_cast<int>(std::lround(screen->logicalDotsPerInchY())), settings, name, index);
        // Only a changed dpi is reported. The rounded integer is compared with the unrounded
        // value, so a screen at 96.4 that stays at 96 is still reported.
        if (dpiX != screen->logicalDotsPerInchX() || dpiY != screen->logicalDotsPerInchY())
            QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, dpiX, dpiY);
    }
    QWindowSystemInterface::flushWindowSystemEvents();
}
