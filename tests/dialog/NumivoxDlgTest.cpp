#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "tests/dialog/MainDialogFixture.h"

namespace {

using NumivoxDlgTest = MainDialogTest;

TEST_F(NumivoxDlgTest, FieldsShowAnEmptyQuestionAndZeroWithTheTypingLimit) {
    Run([](CNumivoxDlg& dialog, FakeDialogHost& host) {
        FakeEdit& question = *host.FindEdit(IDC_QUESTION);
        FakeEdit& answer = *host.FindEdit(IDC_ANSWER);
        EXPECT_EQ(dialog.m_editQuestion.GetEdit(), &question);
        EXPECT_EQ(question.text, "");
        EXPECT_EQ(answer.text, "0");
        EXPECT_EQ(question.limit, 8192);
        EXPECT_EQ(answer.limit, 8192);
        EXPECT_TRUE(host.focusFirstTabStop);
    });
}

TEST_F(NumivoxDlgTest, WindowGetsItsIconAndTheVisibilityTimer) {
    Run([](CNumivoxDlg&, FakeDialogHost& host) {
        EXPECT_EQ(host.icon, 632u);
        EXPECT_EQ(host.timers, (std::map<unsigned, unsigned>{{1, 1000}}));
    });
}

TEST_F(NumivoxDlgTest, KeyStripSpansTheScaledWindowAndTwoKeysMoveOnePixelRight) {
    display.dpiX = display.dpiY = 144;
    Run([](CNumivoxDlg& dialog, FakeDialogHost& host) {
        EXPECT_EQ(dialog.m_staticKeys->GetPlacement(), (Rect{0, 32, 1185, 49}));
        EXPECT_EQ(host.FindButton(IDC_HISTORY)->placement, (Rect{242, 2, 255, 14}));
        EXPECT_EQ(host.FindButton(IDC_PREFERENCES)->placement, (Rect{242, 17, 255, 29}));
    });
}

// Where the client area's bottom edge would cut through a control of the keypad row, the full window grows to
// show it and the short one ends above the keys; 33 pixels of frame as at 96 dpi.
TEST_F(NumivoxDlgTest, HeightMovesOffACutThroughTheKeypadRow) {
    const struct {
        const char* name;
        int showButtons;
        int control;
        Rect placement;
        int height;
    } cases[] = {
        {"full, row inside", 1, IDC_KEY_STRIP, {0, 32, 256, 49}, 168},
        {"full, strip ending on the edge", 1, IDC_KEY_STRIP, {0, 32, 256, 135}, 168},
        {"full, strip cut", 1, IDC_KEY_STRIP, {0, 120, 256, 140}, 173},
        {"full, key cut", 1, IDC_POINT, {151, 130, 165, 137}, 170},
        {"short, row below", 0, IDC_DIGIT1, {1, 33, 15, 48}, 118},
        {"short, key cut", 0, IDC_DIGIT1, {1, 80, 15, 100}, 113},
        {"short, empty strip cut", 0, IDC_KEY_STRIP, {0, 80, 256, 100}, 118},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
            host.frame = {7, 33};
            host.Control(c.control)->SetPlacement(c.placement);
            Store("Show Calculator Buttons", c.showButtons);
            dialog.ApplyPreferences();
            EXPECT_EQ(host.normalRect.Height(), c.height);
        });
    }
}

struct StoredPositionCase {
    const char* name;
    std::optional<int> x, y;
    int centrings;
    Rect window;
    Point kept;  // the position a close stores: the one read, or the centred one
};

void PrintTo(const StoredPositionCase& row, std::ostream* out) { *out << row.name; }

class StoredPositions : public NumivoxDlgTest, public testing::WithParamInterface<StoredPositionCase> {};

TEST_P(StoredPositions, PlaceTheWindowOnAScreen) {
    const StoredPositionCase& row = GetParam();
    if (row.x) profile.WriteProfileInt("Window Position", "X", *row.x);
    if (row.y) profile.WriteProfileInt("Window Position", "Y", *row.y);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        EXPECT_EQ(host.centrings, row.centrings);
        EXPECT_EQ(host.normalRect, row.window);
        dialog.OnClose();
        EXPECT_EQ(profile.GetProfileInt("Window Position", "X", 0), row.kept.x);
        EXPECT_EQ(profile.GetProfileInt("Window Position", "Y", 0), row.kept.y);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Profile, StoredPositions,
    testing::Values(
        // Centred at the template size (256 x 49 here), then given its own size from the same corner.
        StoredPositionCase{
            "NoneStored", std::nullopt, std::nullopt, 1, {832, 516, 832 + 711, 516 + 168}, {832, 516}},
        StoredPositionCase{"BothStored", 100, 200, 0, {100, 200, 811, 368}, {100, 200}},
        StoredPositionCase{"OnNoScreen", -999, 300, 0, {0, 300, 711, 468}, {-999, 300}},
        StoredPositionCase{"CornerOnTheScreen", 1800, 1000, 0, {1209, 912, 1920, 1080}, {1800, 1000}},
        // However far off, a stored corner moves the window onto the screen, with no overflow on the way.
        StoredPositionCase{"FarRight", INT_MAX, 200, 0, {1209, 200, 1920, 368}, {INT_MAX, 200}},
        StoredPositionCase{"FarBelow", 100, INT_MAX, 0, {100, 912, 811, 1080}, {100, INT_MAX}},
        StoredPositionCase{"FarAboveLeft", INT_MIN, INT_MIN, 0, {0, 0, 711, 168}, {INT_MIN, INT_MIN}},
        StoredPositionCase{
            "FarBelowRight", INT_MAX, INT_MAX, 0, {1209, 912, 1920, 1080}, {INT_MAX, INT_MAX}}),
    [](const auto& info) { return std::string(info.param.name); });

// The window that the program moved onto the screen keeps the stored position for the next start until the
// user moves it; a move back to where the program put it is the user's too.
TEST_F(NumivoxDlgTest, OnlyTheUsersMovesChangeTheStoredPosition) {
    profile.WriteProfileInt("Window Position", "X", 1800);
    profile.WriteProfileInt("Window Position", "Y", 1000);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        const Rect placed = host.normalRect;
        dialog.ApplyPreferences();
        EXPECT_EQ(host.normalRect, placed);
        EXPECT_EQ((Point{dialog.m_nWindowX, dialog.m_nWindowY}), (Point{1800, 1000}));
        for (const Point moved : {Point{100, 150}, Point{placed.left, placed.top}}) {
            host.normalRect = {moved.x, moved.y, moved.x + placed.Width(), moved.y + placed.Height()};
            dialog.OnMove();
            EXPECT_EQ((Point{dialog.m_nWindowX, dialog.m_nWindowY}), moved);
        }
    });
}

struct StoredPreferenceCase {
    int stored;
    int height;
    bool topmost;
    int trayRemovals;
};

void PrintTo(const StoredPreferenceCase& row, std::ostream* out) { *out << "stored " << row.stored; }

class StoredPreferences : public NumivoxDlgTest, public testing::WithParamInterface<StoredPreferenceCase> {};

// Only 1 means on for the keypad and the layer; any non-zero means on for speaking and the tray.
TEST_P(StoredPreferences, ApplyAsTheirValuesSay) {
    const StoredPreferenceCase& row = GetParam();
    for (const char* key :
         {"Show Calculator Buttons", "Speak On Input", "Always On Top", "Close To Tray Icon"})
        Store(key, row.stored);
    profile.WriteProfileInt("Window Position", "X", 10);
    profile.WriteProfileInt("Window Position", "Y", 20);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        EXPECT_EQ(host.normalRect, (Rect{10, 20, 721, 20 + row.height}));
        EXPECT_EQ(host.topmost, row.topmost);
        EXPECT_EQ(dialog.m_bSpeakOnInput, row.stored);
        EXPECT_EQ(dialog.m_bCloseToTray, row.stored);
        EXPECT_EQ(tray.removals, row.trayRemovals);
    });
}

INSTANTIATE_TEST_SUITE_P(Values, StoredPreferences,
                         testing::Values(StoredPreferenceCase{0, 118, false, 1},
                                         StoredPreferenceCase{1, 168, true, 0},
                                         StoredPreferenceCase{2, 118, false, 0}));

TEST_F(NumivoxDlgTest, ScaledDisplayGivesTheScaledWindow) {
    display.dpiX = display.dpiY = 120;
    Store("Show Calculator Buttons", 0);
    Run([](CNumivoxDlg&, FakeDialogHost& host) {
        EXPECT_EQ(host.normalRect.Width(), 948);
        EXPECT_EQ(host.normalRect.Height(), 145);
    });
}

// On a screen too small for the window at the display's dpi, the window is laid out at the largest dpi at
// which it fits the work area, and scaled by that dpi's factors; centred, it lies wholly on the work area.
// Where even 96 dpi is too large, it is drawn at 96 dpi, whole, from the work area's left edge. A window
// stored on a second screen fits that screen.
struct SmallScreenCase {
    const char* name;
    int dpi;
    Rect workArea;                // the window's screen's
    std::optional<Rect> primary;  // when the window's screen is a second one
    std::optional<Point> stored;
    std::optional<Dpi> layoutDpi;  // none: laid out at the display's dpi
    Size window;
};

void PrintTo(const SmallScreenCase& row, std::ostream* out) { *out << row.name; }

class SmallScreens : public NumivoxDlgTest, public testing::WithParamInterface<SmallScreenCase> {};

TEST_P(SmallScreens, LayTheWindowOutAtTheLargestDpiThatFits) {
    const SmallScreenCase& row = GetParam();
    display.dpiX = display.dpiY = row.dpi;
    display.workAreas = {row.workArea};
    if (row.primary) display.workAreas.insert(display.workAreas.begin(), *row.primary);
    if (row.stored) {
        profile.WriteProfileInt("Window Position", "X", row.stored->x);
        profile.WriteProfileInt("Window Position", "Y", row.stored->y);
    }
    Run([&](CNumivoxDlg&, FakeDialogHost& host) {
        EXPECT_EQ(host.layoutDpi, row.layoutDpi);
        EXPECT_EQ(host.normalRect.Width(), row.window.cx);
        EXPECT_EQ(host.normalRect.Height(), row.window.cy);
        EXPECT_GE(host.normalRect.left, row.workArea.left);
        EXPECT_GE(host.normalRect.top, row.workArea.top);
        if (row.window.cx > row.workArea.Width()) return;
        EXPECT_LE(host.normalRect.right, row.workArea.right);
        EXPECT_LE(host.normalRect.bottom, row.workArea.bottom);
    });
}

const Rect kLargeScreen{0, 0, 2560, 1560};
const Rect kLaptop{0, 0, 1366, 740};

INSTANTIATE_TEST_SUITE_P(
    Screens, SmallScreens,
    testing::Values(
        SmallScreenCase{"LargeEnough", 192, kLargeScreen, {}, {}, std::nullopt, {1423, 324}},
        SmallScreenCase{"Laptop", 192, kLaptop, {}, {}, Dpi{162, 162}, {1364, 293}},
        SmallScreenCase{"Narrow", 192, {0, 0, 1024, 768}, {}, {}, Dpi{127, 127}, {1017, 217}},
        SmallScreenCase{"Short", 288, {0, 0, 3840, 400}, {}, {}, Dpi{238, 238}, {1764, 399}},
        SmallScreenCase{"TooSmallEvenAt96", 192, {0, 0, 640, 480}, {}, {}, Dpi{96, 96}, {711, 168}},
        SmallScreenCase{"StoredOnASmallSecondScreen",
                        192,
                        {2560, 0, 3926, 740},
                        kLargeScreen,
                        Point{2562, 100},
                        Dpi{162, 162},
                        {1364, 293}},
        SmallScreenCase{"StoredOnALargeSecondScreen",
                        192,
                        {1366, 0, 3926, 1560},
                        kLaptop,
                        Point{1400, 100},
                        std::nullopt,
                        {1423, 324}},
        // A stored corner on the screen with the rest beyond it, as after a larger screen or a smaller dpi.
        SmallScreenCase{"CornerOnTheScreenAt1x", 96, kLaptop, {}, Point{1300, 700}, std::nullopt, {711, 168}},
        SmallScreenCase{
            "CornerOnTheScreenAt2x", 192, kLaptop, {}, Point{1300, 700}, Dpi{162, 162}, {1364, 293}},
        SmallScreenCase{
            "StoredAt1xOpenedAt2x", 192, kLaptop, {}, Point{328, 400}, Dpi{162, 162}, {1364, 293}},
        SmallScreenCase{"FarOffAt1x", 96, kLaptop, {}, Point{5000, 5000}, std::nullopt, {711, 168}},
        SmallScreenCase{"FarOffAt2x", 192, kLaptop, {}, Point{-3000, 200}, Dpi{162, 162}, {1364, 293}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumivoxDlgTest, TrayIconFollowsChangesOfThePreferenceOnly) {
    Store("Close To Tray Icon", 0);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost&) {
        EXPECT_EQ(tray.addAttempts, 0);
        Store("Close To Tray Icon", 1);
        dialog.ApplyPreferences();
        EXPECT_EQ(tray.addAttempts, 1);
        dialog.ApplyPreferences();
        EXPECT_EQ(tray.addAttempts, 1);
        Store("Close To Tray Icon", 0);
        dialog.ApplyPreferences();
        EXPECT_EQ(tray.removals, 2);
        EXPECT_FALSE(tray.shown);
    });
}

class ReadLimit : public NumivoxDlgTest, public testing::WithParamInterface<std::size_t> {};

// Reading the fields fails past 8192 characters, with the limit message, and leaves the answer unread.
TEST_P(ReadLimit, ReadsAQuestionUpToTheLimit) {
    const std::size_t length = GetParam();
    const bool withinLimit = length <= 8192;
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        FakeEdit& question = *host.FindEdit(IDC_QUESTION);
        question.SetWindowText(std::string(length, '1'));
        host.FindEdit(IDC_ANSWER)->SetWindowText("5");

        EXPECT_EQ(dialog.UpdateData(true), withinLimit);

        EXPECT_EQ(dialog.m_strQuestion.size(), length);
        EXPECT_EQ(dialog.m_strAnswer, withinLimit ? "5" : "0");
        if (withinLimit) {
            EXPECT_TRUE(box.shown.empty());
            return;
        }
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, "Enter no more than 8192 characters.");
        EXPECT_EQ(box.shown[0].caption, "numivox");
        EXPECT_EQ(box.shown[0].style, static_cast<unsigned>(MB_ICONEXCLAMATION));
        EXPECT_TRUE(question.focused);
        EXPECT_EQ(question.GetSel(), (IEdit::Selection{0, 8193}));
    });
}

INSTANTIATE_TEST_SUITE_P(Lengths, ReadLimit, testing::Values(8192u, 8193u));

TEST_F(NumivoxDlgTest, EscapeLeavesTheWindowOpen) {
    Run([](CNumivoxDlg& dialog, FakeDialogHost& host) {
        dialog.OnCommand(IDCANCEL, BN_CLICKED);
        EXPECT_FALSE(host.ended);
    });
}

}  // namespace
