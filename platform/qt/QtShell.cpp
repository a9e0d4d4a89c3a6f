/*
 * Opens an address on the desktop; strict parsing refuses malformed addresses.
 */
#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QUrl>

bool QtShell::OpenUrl(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}
