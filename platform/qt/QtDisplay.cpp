/*
 * Reports the primary screen's logical dpi as whole numbers, and each screen's work area, the part
 * windows may use, with the primary screen's first.
 */
#include "platform/qt/QtDisplay.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/qt/WidgetPlacement.h"

namespace {

Rect WorkArea(const QScreen& screen) { return ToRect(screen.availableGeometry()); }

}  // namespace

int QtDisplay::LogPixelsX() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Rounds to the nearest whole dpi, so 95.6 gives 96; with no primary screen the answer is 0.
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchX())) : 0;
}

int QtDisplay::LogPixelsY() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 0;
}

// Without a primary screen, every screen is listed in Qt's order.
std::vector<Rect> QtDisplay::WorkAreas() const {
    std::vector<Rect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) areas.push_back(WorkArea(*primary));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary) areas.push_back(WorkArea(*screen));
    return areas;
}
