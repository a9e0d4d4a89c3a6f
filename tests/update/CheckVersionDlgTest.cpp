/*
 * Runs the newer-version dialog on real Qt widgets through DialogRun; each test acts inside the
 * dialog's loop and then ends it. The Endings table checks which ways of closing give IDOK or
 * IDCANCEL. It also checks that the don't-ask box stores the stamp in the fake profile only when
 * the box ends up ticked. Other tests check that server text is shown as plain text, that each
 * direct child control has an accessible name, and the dialog's size and check-box placement.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/qt/QtDialogHost.h"
#include "resources/ResourceIds.h"
#include "tests/dialogs/DialogRun.h"
#include "tests/fakes/FakeProfile.h"
#include "update/CheckVersionDlg.h"

namespace {

// The newer-version dialog on real widgets, offscreen, with a fake profile.
class CheckVersionDlgTest : public testing::Test, protected DialogRun {
protected:
    // Runs the dialog showing text; act runs inside its loop once the window is shown and must end it.
    int Run(const std::string& text, const std::function<void(QtDialogHost&)>& act) {
        // The stamp set here is what a ticked box writes to the profile.
        CCheckVersionDlg dialog(Context(), profile);
        dialog.m_strStamp = "NXVersionStamp3";
        dialog.m_strText = text;
        return RunDialog(dialog, act);
    }

    template <typename Widget>
    static Widget& Control(QtDialogHost& host, int id) {
        // Fails the test, with the id in the message, when no control has that id.
        auto* control = host.Control(id);
        EXPECT_NE(control, nullptr) << id;
        return *dynamic_cast<Widget*>(control);
    }
    static void ClickTheBox(QtDialogHost& host) {
        auto& box = Control<QCheckBox>(host, IDC_DONT_ASK_AGAIN);
        // Clicks six pixels from the left edge at half the box's height, on the indicator side.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    }
    static QWidget& Focused(QtDialogHost& host) {
        QWidget* focused = QApplication::focusWidget();
        // Falls back to the dialog itself when no widget has focus, so the key still reaches the
        // dialog.
        return focused ? *focused : host;
    }

    FakeProfile profile;
};

enum class Ending { Yes, No, Enter, Escape, CloseBox };

struct EndingCase {
    const char* name;
    int boxClicks;
    Ending ending;
    int result;
};

void PrintTo(const EndingCase& row, std::ostream* out) { *out << row.name; }

class Endings : public CheckVersionDlgTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(Endings, GiveYesOrNoAndStoreTheStampWhenTheBoxIsTicked) {
    const EndingCase& row = GetParam();
    const int result = Run("text", [&](QtDialogHost& host) {
        // Each click toggles the box, so the parity of boxClicks decides whether it ends ticked.
        for (int click = 0; click < row.boxClicks; ++click) ClickTheBox(host);
        switch (row.ending) {
            case Ending::Yes:
                QTest::mouseClick(&Control<QPushButton>(host, IDOK), Qt::LeftButton);
                break;
            case Ending::No:
                QTest::mouseClick(&Control<QPushButton>(host, IDCANCEL), Qt::LeftButton);
                break;
            case Ending::Enter:
                QTest::keyClick(&Focused(host), Qt::Key_Return);
                break;
            case Ending::Escape:
                QTest::keyClick(&Focused(host), Qt::Key_Escape);
                break;
            case Ending::CloseBox:
                // Closing the window without a button is expected to give IDCANCEL.
                host.close();
                break;
        }
    });

    EXPECT_EQ(result, row.result);
    // Two clicks tick and then clear the box, which must store nothing.
    const bool ticked = row.boxClicks % 2 == 1;
    EXPECT_EQ(profile.GetProfileString("VersionNoCheck", "Stamp", "none"),
              ticked ? "NXVersionStamp3" : "none");
    // Exactly one write when ticked and none otherwise, so toggling does not write on each click.
    EXPECT_EQ(profile.writeCount, ticked ? 1 : 0);
}

// Enter counts as Yes and Escape as No, and the box is honoured with either; for example,
// EscapeTicked gives IDCANCEL yet stores the stamp.
INSTANTIATE_TEST_SUITE_P(UserAnswers, Endings,
                         testing::Values(EndingCase{"Yes", 0, Ending::Yes, IDOK},
                                         EndingCase{"YesTicked", 1, Ending::Yes, IDOK},
                                         EndingCase{"YesTickedAndCleared", 2, Ending::Yes, IDOK},
                                         EndingCase{"No", 0, Ending::No, IDCANCEL},
                                         EndingCase{"NoTicked", 1, Ending::No, IDCANCEL},
                                         EndingCase{"NoTickedAndCleared", 2, Ending::No, IDCANCEL},
                                         EndingCase{"Enter", 0, Ending::Enter, IDOK},
                                         EndingCase{"EnterTicked", 1, Ending::Enter, IDOK},
                                         EndingCase{"Escape", 0, Ending::Escape, IDCANCEL},
                                         EndingCase{"EscapeTicked", 1, Ending::Escape, IDCANCEL},
                                         EndingCase{"CloseBox", 0, Ending::CloseBox, IDCANCEL},
                                         EndingCase{"CloseBoxTicked", 1, Ending::CloseBox, IDCANCEL}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CheckVersionDlgTest, ServerTextIsShownAsPlainTextWithItsLines) {
    // Markup and the ampersand must reach the label unchanged, and the line break must stay a line
    // break.
    const std::string text = "<b>Version 4</b> & <a href=\"x\">more</a>\nline 2";
    Run(text, [&](QtDialogHost& host) {
        auto& label = Control<QLabel>(host, IDC_VERSION_TEXT);
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        EXPECT_EQ(label.text().toStdString(), text);
        EXPECT_TRUE(label.isVisible());
        host.close();
    });
}

TEST_F(CheckVersionDlgTest, EveryControlHasAName) {
    // An empty server text makes the label fall back to the name "About the newer version".
    for (const std::string text : {"", "Version 4"}) {
        Run(text, [&](QtDialogHost& host) {
            std::vector<QString> names;
            // Only direct children are collected, and the list is compared in order, so the order
            // of the controls is part of the expectation.
            for (QWidget* control : host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                names.push_back(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name));
            EXPECT_EQ(names, (std::vector<QString>{"Yes", "No",
                                                   "A newer version of Numivox is available from the Numivox "
                                                   "Website.\nWould you like to download it?",
                                                   "Please don't ask me again",
                                                   text.empty() ? "About the newer version" : "Version 4"}));
            host.close();
        });
    }
}

TEST_F(CheckVersionDlgTest, LayoutUsesTheBaseUnitsOfMsSansSerif8AndItsWidths) {
    Run("", [&](QtDialogHost& host) {
        // 306 x 82 dialog units of a 6 x 13 font; the box at 167, 63, 99 x 10.
        EXPECT_EQ(host.size(), QSize(459, 133));
        // Dialog units convert as x × 6 / 4 and y × 13 / 8. The box's left is 167 × 1.5 = 250.5 →
        // 251 and its top 63 × 1.625 = 102.375 → 102. Its width 99 × 1.5 = 148.5 → 149 gives right
        // 400, and its height 10 × 1.625 → 16 gives bottom 118. The dialog's 306 × 82 becomes 459
        // × 133.25, so 459 × 133.
        EXPECT_EQ(host.CheckBox(IDC_DONT_ASK_AGAIN)->GetPlacement(), (Rect{251, 102, 400, 118}));
        // Its text is not cut off.
        auto& box = Control<QCheckBox>(host, IDC_DONT_ASK_AGAIN);
        QStyleOptionButton option;
        option.initFrom(&box);
        // Compares the text's width with the room the style leaves beside the indicator, so a
        // longer string or a wider font fails.
        const QRect textArea = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
        EXPECT_LE(box.fontMetrics().horizontalAdvance(box.text()), textArea.width());
        host.close();
    });
}

}  // namespace
