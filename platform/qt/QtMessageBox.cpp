#include "platform/qt/QtMessageBox.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

#include "platform/qt/Cp1252.h"
#include "platform/qt/QtDialogFactory.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/ResourcePaths.h"

namespace {

constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kButtonsMask = 0x0F;

QMessageBox::Icon IconFor(unsigned style) {
    switch (style & kIconMask) {
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

QtMessageBox::QtMessageBox(const QtDialogFactory& dialogs, unsigned iconId)
    : m_dialogs(dialogs), m_iconId(iconId) {}

int QtMessageBox::MessageBox(const std::string& text, const std::string& caption, unsigned style) {
    const bool yesNo = (style & kButtonsMask) == MB_YESNO;
    QWidget* owner = m_dialogs.MainWindow();
    QMessageBox box(IconFor(style), ToQString(caption), ToQString(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setFont(m_dialogs.MessageFont());
    // Windows' boxes have plain text buttons; some desktops' styles put an icon on each.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    // An owned box shares its owner's layer, as the dialogs do; a box before any window of ours exists stays
    // above, so that the always-on-top calculator of another instance never hides it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, !owner || OwnedWindowStaysOnTop(*owner));
    box.setWindowIcon(QIcon(IconResource(m_iconId)));
    const int chosen = box.exec();
    if (!yesNo) return IDOK;
    return chosen == QMessageBox::Yes ? IDYES : IDNO;
}
