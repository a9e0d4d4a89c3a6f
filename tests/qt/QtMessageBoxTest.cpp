/*
 * Shows QtMessageBox through a dialog factory built on a fake display, and checks what the box
 * shows from inside the call. ShowBox arms a zero-delay single-shot timer and only then calls
 * MessageBox. The timer's callback looks up the active modal widget, so it relies on MessageBox
 * keeping the box open in its own event loop. The callback records the icon, the buttons and the
 * label's font, then clicks the chosen answer, which lets MessageBox return its result. One test
 * installs a style that asks for button icons; the other varies the display's dpi.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTimer>
#include <functional>

#include "platform/qt/QtDialogFactory.h"
#include "platform/qt/QtMessageBox.h"
#include "resources/ResourceIds.h"
#include "tests/fakes/FakeServices.h"

namespace {

// What the timer's callback read off the open box; the defaults stay if the callback never ran.
struct BoxSeen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    int buttonsWithIcons = 0;
    std::string textFamily;
    int textPixelSize = 0;
};

// Shows a box at the display's dpi, notes what it shows, and presses the button that answers.
BoxSeen ShowBox(int dpi, unsigned style, QMessageBox::StandardButton answer, int& result) {
    FakeDisplay display;
    display.dpiX = display.dpiY = dpi;
    QtDialogFactory dialogs(display);
    QtMessageBox messageBox(dialogs, IDI_MAIN);
    BoxSeen seen;
    // The capture by reference holds because ShowBox does not return before MessageBox does, and
    // the callback runs while it waits.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            ++seen.buttons;
            if (!button->icon().isNull()) ++seen.buttonsWithIcons;
        }
        // Qt gives the message text's label this object name, so the lookup finds the body text
        // and not another label.
        const QLabel* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(text, nullptr);
        seen.textFamily = QFontInfo(text->font()).family().toStdString();
        seen.textPixelSize = text->font().pixelSize();
        // Clicking the answer closes the box, and MessageBox maps it to the Windows ID the table
        // expects, such as Yes to IDYES.
        box->button(answer)->click();
    });
    result = messageBox.MessageBox("Text", "Caption", style);
    return seen;
}

// The style of desktops that put an icon on each standard button of a dialog.
class ButtonIconStyle : public QProxyStyle {
public:
    // Returning 1 for this one hint makes every dialog button box ask for icons; all other hints
    // go to the base style unchanged.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

TEST(QtMessageBox, ShowsTheStylesIconAndButtonsWithoutButtonIcons) {
    const QString oldStyleName = QApplication::style()->name();
    // The application takes the new style; the old one is put back by name at the end, so later
    // tests draw with it again.
    QApplication::setStyle(new ButtonIconStyle);
    const struct {
        unsigned style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton answer;
        int buttons;
        int result;
    } cases[] = {
        {MB_OK, QMessageBox::NoIcon, QMessageBox::Ok, 1, IDOK},
        {MB_OK | MB_ICONINFORMATION, QMessageBox::Information, QMessageBox::Ok, 1, IDOK},
        {MB_OK | MB_ICONEXCLAMATION, QMessageBox::Warning, QMessageBox::Ok, 1, IDOK},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, QMessageBox::Yes, 2, IDYES},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, QMessageBox::No, 2, IDNO},
        {MB_YESNO, QMessageBox::NoIcon, QMessageBox::No, 2, IDNO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        int result = 0;
        const BoxSeen seen = ShowBox(96, c.style, c.answer, result);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.buttonsWithIcons, 0);
        EXPECT_EQ(result, c.result);
    }
    QApplication::setStyle(oldStyleName);
}

// The text is in the main window's face (Arial's stand-in), at 9 points at the display's dpi.
TEST(QtMessageBox, TextIsInTheProgramsFontAtTheDisplaysDpi) {
    const struct {
        int dpi;
        int pixelSize;
    } cases[] = {{96, 12}, {144, 18}, {288, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        int result = 0;
        const BoxSeen seen = ShowBox(c.dpi, MB_OK, QMessageBox::Ok, result);
        EXPECT_EQ(seen.textFamily, "Liberation Sans");
        EXPECT_EQ(seen.textPixelSize, c.pixelSize);
    }
}

}  // namespace
