#include <gtest/gtest.h>

#include <ostream>

#include "platform/FittingDpi.h"

namespace {

// A window of 7 x 4 pixels per dpi, that fits a work area of at most 1000 x 700 pixels.
bool FitsWhenSmall(Dpi dpi) { return FitsWithin({7 * dpi.x, 4 * dpi.y}, {0, 0, 1000, 700}); }
// A window that shrinks as its dpi crosses a step upwards, as the main window does at 192 dpi: 1423 pixels
// wide from 192 dpi, 1650 just below, and in proportion further down.
bool FitsAcrossAStep(Dpi dpi) {
    const int width = dpi.x >= 192 ? 1423 : dpi.x * 1650 / 191;
    return FitsWithin({width, 300}, {0, 0, 1500, 900});
}
bool NeverFits(Dpi) { return false; }

struct FittingCase {
    const char* name;
    Dpi drawing;
    bool (*fits)(Dpi);
    Dpi expected;
};

void PrintTo(const FittingCase& row, std::ostream* out) { *out << row.name; }

class LargestFittingDpiTable : public testing::TestWithParam<FittingCase> {};

TEST_P(LargestFittingDpiTable, IsTheLargestDpiUpToTheDrawingOneWhereTheWindowFits) {
    EXPECT_EQ(LargestFittingDpi(GetParam().drawing, GetParam().fits), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LargestFittingDpiTable,
    testing::Values(FittingCase{"FitsAtTheDrawingDpi", {120, 120}, FitsWhenSmall, {120, 120}},
                    FittingCase{"LoweredUntilItFits", {192, 192}, FitsWhenSmall, {142, 142}},
                    FittingCase{
                        "NeverAboveTheDrawingDpiAcrossAStep", {191, 191}, FitsAcrossAStep, {173, 173}},
                    FittingCase{"TheStepItselfFits", {192, 192}, FitsAcrossAStep, {192, 192}},
                    // The dpi down keeps its proportion to the dpi across, and is never below 96.
                    FittingCase{"UnevenDpi", {192, 144}, FitsWhenSmall, {142, 107}},
                    FittingCase{"UnevenDpiDownAt96", {192, 96}, FitsWhenSmall, {142, 96}},
                    FittingCase{"NothingFitsDrawnAt96", {192, 192}, NeverFits, {96, 96}},
                    FittingCase{"At96Already", {96, 96}, NeverFits, {96, 96}},
                    FittingCase{"UnknownDpiKept", {0, 0}, NeverFits, {0, 0}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
