/*
 * Checks the factors ComputeScaleFactors gives for a display's dots per inch, and the main window
 * sizes that follow from them. Sizes are checked first with the keys shown, then with the keys
 * hidden through ApplyPreferences. One table row drives both tests, so a row's factors and sizes
 * must agree.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/ScaleFactors.h"
#include "tests/dialog/MainDialogFixture.h"

namespace {

// width and height are with the keypad row shown; shortHeight is the height without it, and the
// width must not change.
struct ScaleCase {
    int dpiX;
    int dpiY;
    double scaleX;
    double scaleY;
    int width;
    int height;
    int shortHeight;
};

void PrintTo(const ScaleCase& row, std::ostream* out) { *out << "dpi " << row.dpiX << " x " << row.dpiY; }

class ScaleFactorTable : public MainDialogTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleFactorTable, GivesTheFactors) {
    const ScaleCase& row = GetParam();
    const ScaleFactors factors = ComputeScaleFactors(row.dpiX, row.dpiY);
    // EXPECT_DOUBLE_EQ tolerates only a few units in the last place, so the table spells each
    // factor out to full double precision.
    EXPECT_DOUBLE_EQ(factors.x, row.scaleX);
    EXPECT_DOUBLE_EQ(factors.y, row.scaleY);
}

// The sizes the main window takes on such a display, with its keys and without.
TEST_P(ScaleFactorTable, GivesTheWindowSizes) {
    const ScaleCase& row = GetParam();
    display.dpiX = row.dpiX;
    display.dpiY = row.dpiY;
    // At 288 dpi the window is 2135 by 481, which this area holds whole.
    display.workAreas = {{0, 0, 3840, 2160}};  // room for the largest window of the table
    Store("Show Calculator Buttons", 1);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& host) {
        EXPECT_EQ(host.normalRect.Width(), row.width);
        EXPECT_EQ(host.normalRect.Height(), row.height);
        // Store changes only the profile; ApplyPreferences reads it back and resizes the window.
        Store("Show Calculator Buttons", 0);
        dialog.ApplyPreferences();
        EXPECT_EQ(host.normalRect.Width(), row.width);
        EXPECT_EQ(host.normalRect.Height(), row.shortHeight);
    });
}

// The 96 and 0 dpi rows match, so a zero dpi behaves like 96. The keypad row's height scales with
// y: 168 - 118 = 50 pixels at 1.0, and 206 - 145 = 61 at 120 dpi.
INSTANTIATE_TEST_SUITE_P(
    Displays, ScaleFactorTable,
    testing::Values(ScaleCase{96, 96, 1.0, 1.0, 711, 168, 118}, ScaleCase{0, 0, 1.0, 1.0, 711, 168, 118},
                    ScaleCase{120, 120, 1.3339999914169312, 1.2300000041723251, 948, 206, 145},
                    ScaleCase{144, 144, 1.6679999828338623, 1.5429999828338623, 1185, 259, 182},
                    ScaleCase{168, 168, 2.0019999742507935, 1.8144999742507935, 1423, 304, 214},
                    ScaleCase{192, 192, 2.0019999742507935, 1.9319999814033508, 1423, 324, 227},
                    ScaleCase{288, 288, 3.003999948501587, 2.8639999628067017, 2135, 481, 337},
                    // Between two steps the step count is fractional.
                    ScaleCase{132, 132, 1.5009999871253967, 1.3450000062584877, 1067, 225, 158},
                    // Only dpiX picks the step.
                    ScaleCase{120, 96, 1.3339999914169312, 1.0, 948, 168, 118},
                    ScaleCase{110, 200, 1.0, 1.0, 711, 168, 118}));

}  // namespace
