#include <ostream>

#include "tests/mainwindow/MainWindowFixture.h"

namespace {

// The window's size at each dpi of the scale-factor table. With the font's real metrics the scaled height
// cuts the strip behind the keys at 288 dpi (by 4 pixels: the window grows) and, without the keys, shows 3
// pixels of them at 168 dpi (the short window ends above them).
struct LayoutCase {
    int dpi;
    int width;
    int height;
    int shortHeight;
};

void PrintTo(const LayoutCase& row, std::ostream* out) { *out << row.dpi << " dpi"; }

void ExpectInside(const QRect& control, const QRect& client, bool checkWidth) {
    EXPECT_GE(control.top(), client.top());
    EXPECT_LE(control.bottom(), client.bottom());
    if (!checkWidth) return;
    EXPECT_GE(control.left(), client.left());
    EXPECT_LE(control.right(), client.right());
}

// The strip behind the keys is as wide as the whole window, frame included, on purpose: only its height
// counts.
void ExpectEveryControlInside(QtDialogHost& host) {
    QWidget* strip = dynamic_cast<QWidget*>(host.Control(IDC_KEY_STRIP));
    for (QWidget* control : host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(control->metaObject()->className());
        ExpectInside(control->geometry(), host.rect(), control != strip);
    }
}

class WindowLayout : public MainWindowTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(WindowLayout, KeypadRowInsideWithTheKeysAndOutsideWithout) {
    const LayoutCase& row = GetParam();
    display.dpiX = display.dpiY = row.dpi;
    display.workAreas = {{0, 0, 3840, 2160}};  // room for the largest window of the table
    profile.WriteProfileInt("Preferences", "Show Calculator Buttons", 1);
    Run([&](CNumivoxDlg& dialog, QtDialogHost& host) {
        EXPECT_EQ(host.GetNormalRect().Width(), row.width);
        EXPECT_EQ(host.GetNormalRect().Height(), row.height);
        ExpectEveryControlInside(host);

        profile.WriteProfileInt("Preferences", "Show Calculator Buttons", 0);
        dialog.ApplyPreferences();
        EXPECT_EQ(host.GetNormalRect().Height(), row.shortHeight);
        for (int id = IDC_DIGIT1; id <= IDC_POINT; ++id)
            EXPECT_GE(Key(host, id).geometry().top(), host.height());
    });
}

INSTANTIATE_TEST_SUITE_P(Displays, WindowLayout,
                         testing::Values(LayoutCase{96, 711, 168, 118}, LayoutCase{120, 948, 206, 145},
                                         LayoutCase{144, 1185, 259, 182}, LayoutCase{168, 1423, 304, 211},
                                         LayoutCase{192, 1423, 324, 227}, LayoutCase{288, 2135, 485, 337}),
                         [](const auto& info) { return std::to_string(info.param.dpi) + "Dpi"; });

// A screen too small for the window at the display's dpi, or a dpi between the scale steps where the window
// is too narrow for its controls: the window is laid out at the largest dpi at which it lies on the work area
// with every control inside it.
struct FittedCase {
    const char* name;
    int dpi;
    Rect workArea;
    int fontPixelSize;  // the template font's, at the dpi it is laid out at
    Size window;
};

void PrintTo(const FittedCase& row, std::ostream* out) { *out << row.name; }

class FittedLayout : public MainWindowTest, public testing::WithParamInterface<FittedCase> {};

TEST_P(FittedLayout, PutsEveryControlInsideAWindowOnTheWorkArea) {
    const FittedCase& row = GetParam();
    display.dpiX = display.dpiY = row.dpi;
    display.workAreas = {row.workArea};
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        const Rect window = host.GetNormalRect();
        EXPECT_EQ(host.font().pixelSize(), row.fontPixelSize);
        EXPECT_EQ(window.Width(), row.window.cx);
        EXPECT_EQ(window.Height(), row.window.cy);
        EXPECT_GE(window.left, row.workArea.left);
        EXPECT_GE(window.top, row.workArea.top);
        EXPECT_LE(window.right, row.workArea.right);
        EXPECT_LE(window.bottom, row.workArea.bottom);
        ExpectEveryControlInside(host);
    });
}

INSTANTIATE_TEST_SUITE_P(Displays, FittedLayout,
                         testing::Values(FittedCase{"Laptop", 192, {0, 0, 1366, 768}, 32, {1364, 293}},
                                         FittedCase{"Narrow", 192, {0, 0, 1024, 768}, 25, {1017, 217}},
                                         FittedCase{
                                             "BetweenTheSteps", 110, {0, 0, 2560, 1600}, 19, {711, 169}}),
                         [](const auto& info) { return info.param.name; });

// A window stored on a second screen large enough for it is laid out at the display's dpi, as on a large
// primary screen, however small the primary screen is: its controls and its size follow one dpi.
TEST_F(MainWindowTest, StoredOnALargeSecondScreenTheWindowIsLaidOutAtTheDisplaysDpi) {
    display.dpiX = display.dpiY = 192;
    display.workAreas = {{0, 0, 1366, 740}, {1366, 0, 3926, 1560}};
    profile.WriteProfileInt("Window Position", "X", 1400);
    profile.WriteProfileInt("Window Position", "Y", 100);
    Run([&](CNumivoxDlg&, QtDialogHost& host) {
        const Rect window = host.GetNormalRect();
        EXPECT_EQ(host.font().pixelSize(), 37);
        EXPECT_EQ(window, (Rect{1400, 100, 1400 + 1423, 100 + 324}));
        ExpectEveryControlInside(host);
    });
}

}  // namespace
