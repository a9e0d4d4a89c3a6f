/*
 * Tests QtDialogHost, the Qt window built from a dialog template, covering its client size and
 * control placement at a dpi, lookups of controls by id and kind, centring, layout again at
 * another dpi and fitting a small work area through QtDialogFactory. Other tests cover the modal
 * loop with its show hook, Enter and Escape, the close box, timers and the tray pop-up menu, and
 * accessible names taken from labels. RecordingEvents stands in for the dialog's own code and
 * counts what the host reports. RunWhileShown queues an action inside RunModal and ends the dialog
 * after it, so most checks run while the loop is live.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/qt/QtDialogFactory.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/QtEdit.h"
#include "platform/qt/WidgetPlacement.h"
#include "resources/ResourceIds.h"
#include "tests/fakes/FakeServices.h"

namespace {

// Records what the window reports and lets a test act inside the dialog's loop.
class RecordingEvents : public IDialogEvents {
public:
    bool OnInitDialog() override { return true; }
    void OnCommand(int id, unsigned notification) override { commands.push_back({id, notification}); }
    // The tick is counted before onTimer runs, so a callback that reads ticks sees this tick
    // included.
    void OnTimer(unsigned id) override {
        ++ticks;
        if (onTimer) onTimer(id);
    }
    void OnClose() override { ++closes; }
    // Each show request passes through here; setting allowShow to false removes the show, which
    // the hidden-window test relies on.
    void OnWindowPosChanging(WindowPosChange& change) override {
        ++showsSeen;
        change.showWindow = allowShow;
    }
    void OnMove() override { ++moves; }

    struct Command {
        int id;
        unsigned notification;
        // The defaulted comparison lets whole command sequences be compared with EXPECT_EQ.
        bool operator==(const Command&) const = default;
    };
    std::vector<Command> commands;
    std::function<void(unsigned)> onTimer;
    int ticks = 0;
    int closes = 0;
    int showsSeen = 0;
    int moves = 0;
    bool allowShow = true;
};

class QtDialogHostTest : public testing::Test {
protected:
    QtDialogHostTest() : host(*FindDialogTemplate(IDD_NUMIVOX_DIALOG), nullptr, 96, 96) {}

    // Runs the dialog, doing act once its loop has gone idle (and shown the window); the loop ends after act.
    int RunWhileShown(const std::function<void()>& act) {
        // The outer zero timer fires only once RunModal's loop runs, and only then is the inner
        // one queued, so act runs on a later pass. Both use host as their context object, so Qt
        // drops them if host is destroyed first.
        QTimer::singleShot(0, &host, [&] {
            QTimer::singleShot(0, &host, [&] {
                act();
                host.EndDialog(IDCANCEL);
            });
        });
        return host.RunModal(events);
    }

    QtDialogHost host;
    RecordingEvents events;
};

TEST_F(QtDialogHostTest, MainTemplateFillsA704By135ClientAt96Dpi) {
    // This is the client area; the window's outer rectangle, as GetNormalRect gives it, is larger
    // by its frame.
    EXPECT_EQ(host.size(), QSize(704, 135));
    // Key 1052 is 1, 33, 14 x 15 dialog units of an 11 x 22 font.
    EXPECT_EQ(host.Button(IDC_DIGIT1)->GetPlacement(), (Rect{3, 91, 42, 132}));
    EXPECT_EQ(host.Edit(IDC_QUESTION)->GetPlacement(), (Rect{88, 6, 520, 39}));
}

TEST_F(QtDialogHostTest, ArialResolvesToAFontWithArialsWidths) {
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(19);
    const int letters = QFontMetrics(arial).horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Adding 1 before halving rounds the mean advance, letters / 52, to a whole pixel: totals from
    // 546 to 597 give 11.
    EXPECT_EQ((letters / 26 + 1) / 2, 11);
}

TEST_F(QtDialogHostTest, ControlsOfOtherKindsOrUnknownIdsAreNotFound) {
    // A typed lookup returns nullptr when the id exists but names another kind of control, IDOK
    // being a button and IDC_QUESTION an edit; Control returns nullptr for an id not in the
    // template.
    EXPECT_EQ(host.Edit(IDOK), nullptr);
    EXPECT_EQ(host.Button(IDC_QUESTION), nullptr);
    EXPECT_EQ(host.Control(4711), nullptr);
    EXPECT_NE(host.Control(IDC_KEY_STRIP), nullptr);
    EXPECT_NE(host.Static(IDC_EQUALS_LABEL), nullptr);
    EXPECT_EQ(host.Static(IDC_QUESTION), nullptr);
    EXPECT_EQ(host.Static(IDC_STATIC), nullptr);
    EXPECT_EQ(host.CheckBox(IDOK), nullptr);
}

TEST_F(QtDialogHostTest, NormalRectCountsTheWindowsFrame) {
    RunWhileShown([&] {
        // The rectangle set is the outer one: 711 x 168 less the client's 704 x 135 leaves 7 and
        // 33 pixels of frame, and GetNormalRect returns the same rectangle.
        host.SetNormalRect({100, 50, 811, 218});
        EXPECT_EQ(host.size(), QSize(704, 135));
        EXPECT_EQ(host.GetNormalRect(), (Rect{100, 50, 811, 218}));
    });
    // Checked after RunModal returns, since the move is reported through the event loop.
    EXPECT_GE(events.moves, 1);
}

// A dialog larger than the screen keeps its top-left corner and its close box on the work area, whole.
TEST(QtDialogHostCentring, KeepsTheCornerOfADialogWiderThanTheScreenOnIt) {
    // At 288 dpi the main dialog is made wider than the work area; the ASSERT stops the test on a
    // screen where it is not.
    QtDialogHost host(*FindDialogTemplate(IDD_NUMIVOX_DIALOG), nullptr, 288, 288);
    const Rect area = ToRect(QGuiApplication::primaryScreen()->availableGeometry());
    const int width = host.GetNormalRect().Width();
    ASSERT_GT(width, area.Width());
    host.CenterWindow();
    const Rect window = host.GetNormalRect();
    EXPECT_EQ(window.left, area.left);
    EXPECT_EQ(window.Width(), width);
    EXPECT_GE(window.top, area.top);
}

// Every control of a window in the template's order, framed ones included: its class, place in the window
// and font size.
std::vector<std::string> LaidOutControls(QtDialogHost& host) {
    std::vector<std::string> controls;
    for (QWidget* control : host.findChildren<QWidget*>()) {
        // Only the host's children and grandchildren are listed, a grandchild being a control
        // inside a frame; translating by ParentOrigin puts a grandchild's place in the window's
        // coordinates, so framed and unframed layouts compare alike.
        if (control->isWindow() || !control->parentWidget() ||
            (control->parentWidget() != &host && control->parentWidget()->parentWidget() != &host))
            continue;
        const QRect placed = control->geometry().translated(ParentOrigin(*control));
        controls.push_back(std::string(control->metaObject()->className()) + " " +
                           std::to_string(placed.x()) + "," + std::to_string(placed.y()) + " " +
                           std::to_string(placed.width()) + "x" + std::to_string(placed.height()) + " font " +
                           std::to_string(control->font().pixelSize()));
    }
    return controls;
}

class LayOutAgain : public testing::TestWithParam<int> {};

// Laid out again at another dpi, a window is as one made at that dpi, whatever its controls are framed by.
TEST_P(LayOutAgain, GivesTheWindowMadeAtThatDpi) {
    const DialogTemplate& dialogTemplate = *FindDialogTemplate(GetParam());
    QtDialogHost madeAt130(dialogTemplate, nullptr, 130, 130);
    QtDialogHost laidOutAgain(dialogTemplate, nullptr, 192, 192);
    const Rect made = madeAt130.GetNormalRect();
    // TemplateWindowSize predicts the size at 130 dpi before LayOutAt changes anything; then the
    // window's outer rectangle and each control's class, place, size and font must match the
    // window made at 130.
    EXPECT_EQ(laidOutAgain.TemplateWindowSize({130, 130}), (Size{made.Width(), made.Height()}));
    laidOutAgain.LayOutAt({130, 130});
    EXPECT_EQ(laidOutAgain.GetNormalRect(), made);
    EXPECT_EQ(LaidOutControls(laidOutAgain), LaidOutControls(madeAt130));
}

INSTANTIATE_TEST_SUITE_P(Templates, LayOutAgain,
                         testing::Values(IDD_NUMIVOX_DIALOG, IDD_PREFERENCES, IDD_HISTORY, IDD_HELP,
                                         IDD_HELP_MSG, IDD_CHECK_VERSION),
                         [](const auto& info) { return std::to_string(info.param); });

struct SmallScreenCase {
    int templateId;
    Rect workArea;
    Size window;  // at the largest dpi that fits: a dpi more would not
};

void PrintTo(const SmallScreenCase& row, std::ostream* out) {
    *out << row.templateId << " on " << row.workArea.Width() << "x" << row.workArea.Height();
}

class DialogsOnSmallScreens : public testing::TestWithParam<SmallScreenCase> {};

// At 192 dpi each dialog is made at the largest dpi at which it fits the primary screen's work area, with
// every control inside it; the help page's view keeps its 550 x 400 pixels at 20, 20.
TEST_P(DialogsOnSmallScreens, FitTheWorkAreaWithEveryControlInside) {
    FakeDisplay display;
    display.dpiX = display.dpiY = 192;
    // FakeDisplay gives the factory the screen: 192 dpi and a single work area, the row's.
    display.workAreas = {GetParam().workArea};
    QtDialogFactory dialogs(display);
    const std::unique_ptr<IDialogHost> made = dialogs.CreateDialogHost(GetParam().templateId, nullptr);
    // A dynamic_cast to a reference throws std::bad_cast if the factory made another kind of host.
    auto& host = dynamic_cast<QtDialogHost&>(*made);
    const Rect window = host.GetNormalRect();
    EXPECT_EQ((Size{window.Width(), window.Height()}), GetParam().window);
    EXPECT_LE(window.Width(), GetParam().workArea.Width());
    EXPECT_LE(window.Height(), GetParam().workArea.Height());
    const QRect client = host.rect();
    // Only the host's direct children are checked against the client rectangle.
    for (QWidget* control : host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(client.contains(control->geometry())) << control->metaObject()->className();
    if (GetParam().templateId == IDD_HELP) {
        EXPECT_TRUE(client.contains(QRect(20, 20, 550, 400)));
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogsOnSmallScreens,
                         testing::Values(SmallScreenCase{IDD_PREFERENCES, {0, 0, 1366, 768}, {1003, 759}},
                                         SmallScreenCase{IDD_HISTORY, {0, 0, 1366, 768}, {1174, 766}},
                                         SmallScreenCase{IDD_HELP, {0, 0, 1366, 768}, {801, 748}},
                                         SmallScreenCase{IDD_PREFERENCES, {0, 0, 1024, 768}, {1003, 759}},
                                         SmallScreenCase{IDD_HISTORY, {0, 0, 1024, 768}, {1007, 654}},
                                         SmallScreenCase{IDD_HELP, {0, 0, 1024, 768}, {801, 748}},
                                         // These fit at 192 dpi itself.
                                         SmallScreenCase{IDD_HELP_MSG, {0, 0, 1024, 768}, {527, 411}},
                                         SmallScreenCase{IDD_CHECK_VERSION, {0, 0, 1024, 768}, {932, 333}}),
                         [](const auto& info) {
                             // Template id and work-area width together keep each row's test name
                             // distinct.
                             return std::to_string(info.param.templateId) + "On" +
                                    std::to_string(info.param.workArea.Width());
                         });

TEST_F(QtDialogHostTest, FirstIdleShowsTheWindowThroughTheShowHookAndFocusesTheFirstTabStop) {
    RunWhileShown([&] {
        // By the first idle the window is shown, and the first tab stop, the question field, holds
        // the focus; the comparison goes through IEdit pointers.
        EXPECT_TRUE(host.isVisible());
        EXPECT_TRUE(host.Edit(IDC_QUESTION) == dynamic_cast<IEdit*>(QApplication::focusWidget()));
    });
    // Exactly one show passes through the hook.
    EXPECT_EQ(events.showsSeen, 1);
}

TEST_F(QtDialogHostTest, ShowTakenOutByTheHookLeavesTheWindowHidden) {
    // With the hook clearing showWindow, the window stays hidden while the loop runs.
    events.allowShow = false;
    RunWhileShown([&] { EXPECT_FALSE(host.isVisible()); });
}

TEST_F(QtDialogHostTest, EnterAndEscapeSendCommandsWithoutEndingTheDialog) {
    RunWhileShown([&] {
        auto* question = dynamic_cast<QtEdit*>(host.Edit(IDC_QUESTION));
        events.commands.clear();  // the question's EN_SETFOCUS
        // Return in the question and Enter on a digit button each become IDOK with BN_CLICKED, and
        // Escape becomes IDCANCEL; none ends the dialog, which stays shown until RunWhileShown's
        // EndDialog.
        QTest::keyClick(question, Qt::Key_Return);
        QTest::keyClick(dynamic_cast<QWidget*>(host.Button(IDC_DIGIT1)), Qt::Key_Enter);
        QTest::keyClick(question, Qt::Key_Escape);
        EXPECT_TRUE(host.isVisible());
    });
    EXPECT_EQ(events.commands, (std::vector<RecordingEvents::Command>{
                                   {IDOK, BN_CLICKED}, {IDOK, BN_CLICKED}, {IDCANCEL, BN_CLICKED}}));
}

TEST_F(QtDialogHostTest, TopmostChangesOnlyTheLayerOfAShownWindow) {
    RunWhileShown([&] {
        // Each toggle only sets or clears the stay-on-top flag on the window handle; the isVisible
        // checks catch a change that leaves the window hidden.
        host.SetTopmost(true);
        EXPECT_TRUE(host.isVisible());
        EXPECT_TRUE(host.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        host.SetTopmost(false);
        EXPECT_TRUE(host.isVisible());
        EXPECT_FALSE(host.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    });
}

TEST_F(QtDialogHostTest, CloseBoxAsksTheDialogAndKeepsTheWindow) {
    RunWhileShown([&] {
        // A close box request is reported as one OnClose, and the window stays shown; ending the
        // dialog is left to the dialog's own code.
        host.close();
        EXPECT_TRUE(host.isVisible());
    });
    EXPECT_EQ(events.closes, 1);
}

TEST_F(QtDialogHostTest, HidingTheWindowDoesNotEndItsLoop) {
    // The first tick hides the window and the second ends the dialog with 7; reaching tick 2 and
    // getting 7 back show that the loop kept running after the hide.
    events.onTimer = [&](unsigned) {
        if (events.ticks == 1) host.ShowWindow(SW_HIDE);
        if (events.ticks == 2) host.EndDialog(7);
    };
    // The timer is set from inside the running loop, through a zero timer queued before RunModal.
    QTimer::singleShot(0, &host, [&] { host.SetTimer(3, 20); });
    EXPECT_EQ(host.RunModal(events), 7);
    EXPECT_EQ(events.ticks, 2);
}

// The window manager's late answer to an activation asked for before the window was hidden.
TEST_F(QtDialogHostTest, AWindowActivatedWhileHiddenShowsAgainWithItsFocusWhereItWas) {
    RunWhileShown([&] {
        auto* question = dynamic_cast<QtEdit*>(host.Edit(IDC_QUESTION));
        ASSERT_TRUE(question->hasFocus());
        host.ShowWindow(SW_HIDE);
        // Activating the hidden window stands in for the late activation; once shown again, the
        // question must still hold the focus.
        QApplication::setActiveWindow(&host);
        host.ShowWindow(SW_SHOWNORMAL);
        QApplication::setActiveWindow(&host);
        EXPECT_TRUE(question->hasFocus());
    });
}

// A zero elapse ticks at Windows' shortest interval of 10 ms: neither as fast as the loop spins nor as slowly
// as a longer minimum would. A loaded machine delays ticks, so the lower bound asks only for 25 a second.
TEST_F(QtDialogHostTest, ZeroElapseTimerTicksEveryTenMilliseconds) {
    QElapsedTimer elapsed;
    QTimer::singleShot(0, &host, [&] {
        // The clock starts with the timer, inside the loop, so ms measures only the time spent
        // ticking.
        elapsed.start();
        host.SetTimer(0, 0);
    });
    QTimer::singleShot(1000, &host, [&] { host.EndDialog(IDOK); });
    host.RunModal(events);
    const qint64 ms = elapsed.elapsed();
    // For 1000 ms the bounds allow from 25 to 125 ticks, around the 100 that 10 ms ticks give.
    EXPECT_GE(events.ticks, ms / 40) << ms << " ms";
    EXPECT_LE(events.ticks, ms / 8) << ms << " ms";
}

TEST_F(QtDialogHostTest, KilledTimerStopsTicking) {
    // The first tick kills its own timer; in 80 ms a 10 ms timer would otherwise tick several
    // times, so one tick shows that KillTimer works from within OnTimer.
    events.onTimer = [&](unsigned id) { host.KillTimer(id); };
    QTimer::singleShot(0, &host, [&] { host.SetTimer(1, 10); });
    QTimer::singleShot(80, &host, [&] { host.EndDialog(IDOK); });
    host.RunModal(events);
    EXPECT_EQ(events.ticks, 1);
}

// The menu's items as its pop-up shows them, a separator as "-".
std::vector<std::string> MenuItems(const QMenu& menu) {
    std::vector<std::string> items;
    for (const QAction* action : menu.actions())
        items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return items;
}

// The menu commands among the commands; the focus moving to the pop-up and back sends others.
std::vector<RecordingEvents::Command> MenuCommands(const std::vector<RecordingEvents::Command>& commands) {
    std::vector<RecordingEvents::Command> menuCommands;
    for (const RecordingEvents::Command& command : commands)
        if (command.id >= static_cast<int>(ID_TRAY_HELP)) menuCommands.push_back(command);
    return menuCommands;
}

struct PopupCase {
    const char* chosen;  // nullptr: the menu is left without a choice
    std::vector<RecordingEvents::Command> commands;
};

void PrintTo(const PopupCase& row, std::ostream* out) { *out << (row.chosen ? row.chosen : "no choice"); }

class PopupMenu : public QtDialogHostTest, public testing::WithParamInterface<PopupCase> {};

TEST_P(PopupMenu, ShowsTheTrayMenuAndSendsTheChosenCommandAfterItCloses) {
    std::vector<std::string> items;
    RunWhileShown([&] {
        // This timer fires while TrackPopupMenu's pop-up runs its own loop; it records the items,
        // clicks the chosen one at the centre of its geometry, and closes the menu if it is still
        // open.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            items = MenuItems(*menu);
            for (QAction* action : menu->actions())
                if (GetParam().chosen && action->text() == GetParam().chosen)
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            if (menu->isVisible()) menu->close();
        });
        host.TrackPopupMenu(IDR_TRAY_MENU);
        // No menu command is sent while TrackPopupMenu returns; it comes later, and processEvents
        // delivers it before the dialog ends.
        EXPECT_TRUE(MenuCommands(events.commands).empty());
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(items, (std::vector<std::string>{"Help...", "-", "Open Numivox", "Shutdown Numivox", "-",
                                               "Exit this Menu"}));
    EXPECT_EQ(MenuCommands(events.commands), GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(Choices, PopupMenu,
                         testing::Values(PopupCase{"Open Numivox", {{ID_TRAY_OPEN, 0}}},
                                         PopupCase{"Help...", {{ID_TRAY_HELP, 0}}}, PopupCase{nullptr, {}}));

}  // namespace

namespace {

std::string AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // An empty string when Qt has no accessible interface for the widget.
    return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
}

// A field is known by the static label just before it in the template, as Windows names dialog controls.
TEST(QtDialogHostAccessibleNames, AFieldTakesTheTextOfTheLabelBeforeIt) {
    const DialogTemplate labelled{
        900,
        "Labels",
        "MS Sans Serif",
        8,
        100,
        60,
        DS_CAPTION,
        {
            {IDC_STATIC, ControlKind::Static, 2, 2, 40, 8, "&Value:", CS_NONE},
            {10, ControlKind::Edit, 44, 2, 40, 12, "", CS_BORDER | CS_TABSTOP},
            {IDC_STATIC, ControlKind::Static, 2, 16, 40, 8, "", CS_NONE},
            {11, ControlKind::Edit, 44, 16, 40, 12, "", CS_BORDER | CS_TABSTOP},
            {12, ControlKind::Button, 2, 30, 40, 12, "&Apply", CS_TABSTOP},
            {13, ControlKind::Edit, 44, 30, 40, 12, "", CS_BORDER | CS_TABSTOP},
        },
    };
    QtDialogHost host(labelled, nullptr, 96, 96);
    // Field 10 follows "&Value:" and takes it without the mnemonic ampersand, field 11 follows an
    // empty label, button 12 takes its own text, and field 13 follows a button rather than a
    // label, so it has no name.
    const std::pair<int, const char*> names[] = {{10, "Value:"}, {11, ""}, {12, "Apply"}, {13, ""}};
    for (const auto& [id, name] : names)
        EXPECT_EQ(AccessibleName(dynamic_cast<QWidget*>(host.Control(id))), name) << id;
}

}  // namespace
