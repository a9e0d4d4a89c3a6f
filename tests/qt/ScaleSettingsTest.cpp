/*
 * Checks how the Qt scale variables decide the dpi the program draws at, and how they move through
 * the environment. DrawingDpi takes the logical dpi and the two setting texts and gives the
 * resulting dpi. A screen's factor replaces the logical dpi with 96 × factor, while the global
 * factor multiplies whatever results. Screen factors are ';'-separated entries, matched by name or
 * else by place. Bad text, zero or negative values count as no setting, and results never fall
 * below 96. TakeScaleSettings and ApplyScaleSettings are tested on the real environment and the
 * live screen.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QStyle>
#include <ostream>

#include "platform/linux/EnvironmentChanges.h"
#include "platform/qt/QtScreenDpi.h"
#include "platform/qt/ScaleSettings.h"

namespace {

struct DrawingDpiCase {
    const char* name;
    int logicalDpi;  // as Qt reads it with its scaling off: Xft.dpi, else 96
    // The QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS texts. Both an absent value and an empty one
    // are covered by the rows.
    ScaleSettings settings;
    const char* screenName;
    // The screen's place among the screens. It picks the unnamed entry, and -1 means there is no
    // screen.
    int screenIndex;
    int dpi;
};

// Lets gtest name a failing row by its name instead of dumping its bytes.
void PrintTo(const DrawingDpiCase& row, std::ostream* out) { *out << row.name; }

class DrawingDpiTable : public testing::TestWithParam<DrawingDpiCase> {};

TEST_P(DrawingDpiTable, IsTheDpiQtDrawsAtUnderTheSettings) {
    const DrawingDpiCase& row = GetParam();
    EXPECT_EQ(DrawingDpi(row.logicalDpi, row.settings, row.screenName, row.screenIndex), row.dpi);
}

// Worked rows: 144 × 1.5 gives 216. "HDMI-1=3;1.25" for the second screen gives 1.25, because the
// named entry still takes place 0, so 96 × 1.25 = 120. Screen 1.5 with global 2 gives 96 × 1.5 × 2
// = 288. An enormous factor yields 6144, which is 64 × 96.
INSTANTIATE_TEST_SUITE_P(
    Settings, DrawingDpiTable,
    testing::Values(DrawingDpiCase{"NoSettings", 96, {}, "DP-1", 0, 96},
                    DrawingDpiCase{"XftDpiAlone", 192, {}, "DP-1", 0, 192},
                    DrawingDpiCase{"GlobalFactor", 96, {"2", {}}, "DP-1", 0, 192},
                    DrawingDpiCase{"GlobalFactorOverXftDpi", 144, {" 1.5 ", {}}, "DP-1", 0, 216},
                    DrawingDpiCase{"ScreenFactor", 96, {{}, "2"}, "DP-1", 0, 192},
                    // Desktops that set both give the screen's factor over 96 dpi, not their product.
                    DrawingDpiCase{"ScreenFactorOverXftDpi", 192, {{}, "2"}, "DP-1", 0, 192},
                    DrawingDpiCase{"ScreenFactorByName", 192, {{}, "HDMI-1=1;DP-1=2"}, "DP-1", 0, 192},
                    DrawingDpiCase{"OtherScreensName", 120, {{}, "HDMI-1=2"}, "DP-1", 0, 120},
                    DrawingDpiCase{"ScreenFactorByPlace", 96, {{}, "1;1.5"}, "DP-2", 1, 144},
                    DrawingDpiCase{"NamedEntriesCountForPlaces", 96, {{}, "HDMI-1=3;1.25"}, "DP-2", 1, 120},
                    DrawingDpiCase{"NoEntryForTheScreen", 96, {{}, "2"}, "DP-2", 1, 96},
                    DrawingDpiCase{"ScreenAndGlobalFactors", 96, {"2", "1.5"}, "DP-1", 0, 288},
                    DrawingDpiCase{"ScreenFactorBelowOne", 96, {{}, "0.5"}, "DP-1", 0, 96},
                    DrawingDpiCase{"NotNumbers", 120, {"two", "x;=;DP-1=;2px"}, "DP-1", 0, 120},
                    DrawingDpiCase{"ZeroAndNegative", 96, {"0", "-2"}, "DP-1", 0, 96},
                    DrawingDpiCase{"EmptyTexts", 96, {"", ""}, "DP-1", 0, 96},
                    DrawingDpiCase{"AbsurdFactor", 96, {"1e300", {}}, "DP-1", 0, 6144},
                    // Nothing is drawn below 96 dpi, as on Windows.
                    DrawingDpiCase{"GlobalFactorBelowOne", 96, {"0.5", {}}, "DP-1", 0, 96},
                    DrawingDpiCase{"GlobalFactorJustBelowOne", 96, {"0.8", {}}, "DP-1", 0, 96},
                    DrawingDpiCase{"XftDpiBelow96", 72, {}, "DP-1", 0, 96},
                    DrawingDpiCase{"GlobalFactorOverALowXftDpi", 72, {"1.5", {}}, "DP-1", 0, 108},
                    DrawingDpiCase{"NoScreen", 0, {"2", {}}, "", -1, 96}),
    [](const auto& info) { return info.param.name; });

TEST(ScaleSettings, AreTakenOutOfTheEnvironmentAndPutBack) {
    // A known start: one variable set and one absent, so both cases of putting back are checked.
    setenv("QT_SCALE_FACTOR", "2", 1);
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    EnvironmentChanges environment;
    // Taking removes the variable from the process environment and notes the change in
    // environment, so Restore can set it again.
    const ScaleSettings taken = TakeScaleSettings(environment);
    EXPECT_EQ(taken.scaleFactor, "2");
    EXPECT_EQ(taken.screenScaleFactors, std::nullopt);
    EXPECT_EQ(getenv("QT_SCALE_FACTOR"), nullptr);
    environment.Restore();
    EXPECT_STREQ(getenv("QT_SCALE_FACTOR"), "2");
    // Restore sets back only what was there; a variable that was absent stays absent.
    EXPECT_EQ(getenv("QT_SCREEN_SCALE_FACTORS"), nullptr);
    unsetenv("QT_SCALE_FACTOR");
}

// Qt's own fonts and style take the screen's new dpi, as the program's windows do.
TEST(ScaleSettings, GiveTheScreensTheirDpiForQtsFontsAndStyle) {
    QScreen& screen = *QGuiApplication::primaryScreen();
    const qreal dpi = screen.logicalDotsPerInchY();
    const int indicator = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    // Scaling by 2 doubles the live screen's dpi, Qt's style metrics and font pixel sizes; at 96
    // dpi a 12-point font becomes 32 pixels.
    ApplyScaleSettings({"2", {}});
    EXPECT_EQ(screen.logicalDotsPerInchY(), 2 * dpi);
    EXPECT_EQ(QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth), 2 * indicator);
    EXPECT_EQ(QFontInfo(QFont("Liberation Sans", 12)).pixelSize(), 2 * 12 * dpi / 72);
    // Applying 0.5 expects the starting dpi back, which also leaves the screen as the other tests
    // expect it.
    ApplyScaleSettings({"0.5", {}});
    EXPECT_EQ(screen.logicalDotsPerInchY(), dpi);
}

}  // namespace
