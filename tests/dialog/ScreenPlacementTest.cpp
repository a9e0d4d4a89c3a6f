/*
 * Checks two functions. PlaceOnScreen turns a stored top-left corner and a window size into the
 * rectangle the window takes, and WorkAreaAt picks the work area holding a point. In every row
 * with screens the window keeps its size. It goes on the area holding its corner, else the first
 * area listed, and is moved just far enough to lie wholly on it. A window larger than the area is
 * pinned to the area's left or top edge. With no area the corner is kept, and the rectangle is
 * only pulled back so its right edge does not pass INT_MAX.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "app/ScreenPlacement.h"

namespace {

struct PlacementCase {
    const char* name;
    // The stored top-left corner. expected is read as left, top, right, bottom: the first row's
    // {100, 100, 811, 268} is 100 + 711 by 100 + 168.
    Point corner;
    Size size;
    // When the corner is on none of these areas, the first one is used.
    std::vector<Rect> workAreas;
    Rect expected;
};

void PrintTo(const PlacementCase& row, std::ostream* out) { *out << row.name; }

class PlaceOnScreenTable : public testing::TestWithParam<PlacementCase> {};

// Whole rectangles are compared, so one check covers both the position and the size that was kept.
TEST_P(PlaceOnScreenTable, PutsTheWindowWhollyOnTheWorkAreaOfItsCornersScreen) {
    const PlacementCase& row = GetParam();
    EXPECT_EQ(PlaceOnScreen(row.corner, row.size, row.workAreas), row.expected);
}

// kRightScreen starts where kPrimary ends and is 1024 high, 16 pixels short of the primary.
const Rect kPrimary{0, 0, 1920, 1040};
const Rect kRightScreen{1920, 0, 3200, 1024};
const Rect kLaptop{0, 0, 1366, 768};
const Size kAt1x{711, 168};
const Size kAt2x{1352, 289};  // fitted to the laptop's screen

// Worked example for CornerOnTheScreenAt1x: 1300 + 711 = 2011 passes the laptop's 1366, so left
// becomes 1366 - 711 = 655. Likewise 700 + 168 = 868 passes 768, so top becomes 600. In
// StoredAt1xOpenedAt2x only x moves, to 1366 - 1352 = 14, since 400 + 289 = 689 fits. The INT_MAX
// rows show the corner is never simply added to the size.
INSTANTIATE_TEST_SUITE_P(
    Positions, PlaceOnScreenTable,
    testing::Values(
        PlacementCase{"OnThePrimary", {100, 100}, kAt1x, {kPrimary}, {100, 100, 811, 268}},
        PlacementCase{
            "OnTheSecondScreen", {2000, 50}, kAt1x, {kPrimary, kRightScreen}, {2000, 50, 2711, 218}},
        // Only a corner on the screen, as when the position was stored on a larger one.
        PlacementCase{"CornerOnTheScreenAt1x", {1300, 700}, kAt1x, {kLaptop}, {655, 600, 1366, 768}},
        PlacementCase{"CornerOnTheScreenAt2x", {1300, 700}, kAt2x, {kLaptop}, {14, 479, 1366, 768}},
        // Stored at 1x, the window is twice as wide at 2x.
        PlacementCase{"StoredAt1xOpenedAt2x", {328, 400}, kAt2x, {kLaptop}, {14, 400, 1366, 689}},
        PlacementCase{"PartlyOffTheLeftEdge", {-700, 10}, kAt1x, {kPrimary}, {0, 10, 711, 178}},
        PlacementCase{"BeyondTheRightEdgeOfTheSecondScreen",
                      {3000, 900},
                      kAt1x,
                      {kPrimary, kRightScreen},
                      {2489, 856, 3200, 1024}},
        // Wholly off the screens: onto the primary one.
        PlacementCase{"ScreenRemoved", {2000, 50}, kAt1x, {kPrimary}, {1209, 50, 1920, 218}},
        PlacementCase{"FarBelowRightAt1x", {5000, 5000}, kAt1x, {kLaptop}, {655, 600, 1366, 768}},
        PlacementCase{"FarBelowRightAt2x", {5000, 5000}, kAt2x, {kLaptop}, {14, 479, 1366, 768}},
        PlacementCase{"FarLeftAt1x", {-3000, 200}, kAt1x, {kLaptop}, {0, 200, 711, 368}},
        PlacementCase{"FarLeftAt2x", {-3000, 200}, kAt2x, {kLaptop}, {0, 200, 1352, 489}},
        PlacementCase{"LargestIntAt2x", {INT_MAX, INT_MAX}, kAt2x, {kLaptop}, {14, 479, 1366, 768}},
        PlacementCase{"OnlyXStored", {-999, 300}, kAt1x, {kPrimary}, {0, 300, 711, 468}},
        PlacementCase{"BothFarAway", {-999, -999}, kAt1x, {kPrimary}, {0, 0, 711, 168}},
        // Too large for the screen, a window keeps its top-left corner and its close box on it, whole: a wide
        // one's left edge and a tall one's top edge are the screen's.
        PlacementCase{"LargerThanTheScreen", {5000, 0}, {2135, 481}, {{0, 0, 1024, 768}}, {0, 0, 2135, 481}},
        PlacementCase{"WiderThanTheScreen", {100, 50}, {2848, 637}, {{0, 0, 2560, 1560}}, {0, 50, 2848, 687}},
        PlacementCase{
            "TallerThanTheScreen", {300, -100}, {1160, 1997}, {{0, 30, 2560, 1600}}, {300, 30, 1460, 2027}},
        PlacementCase{"TooLargeForTheSecondScreen",
                      {2000, 0},
                      {2135, 481},
                      {kPrimary, kRightScreen},
                      {1920, 0, 4055, 481}},
        PlacementCase{"NoScreenKnown", {-999, -999}, kAt1x, {}, {-999, -999, -288, -831}},
        PlacementCase{"NoScreenKnownLargestInt", {INT_MAX, 5}, kAt1x, {}, {INT_MAX - 711, 5, INT_MAX, 173}}),
    [](const auto& info) { return info.param.name; });

struct WorkAreaCase {
    const char* name;
    Point point;
    Rect expected;
};

void PrintTo(const WorkAreaCase& row, std::ostream* out) { *out << row.name; }

class WorkAreaAtTable : public testing::TestWithParam<WorkAreaCase> {};

TEST_P(WorkAreaAtTable, IsTheAreaThatHoldsThePointElseThePrimary) {
    // Every row looks points up in the same two-screen list.
    EXPECT_EQ(WorkAreaAt(GetParam().point, {kPrimary, kRightScreen}), GetParam().expected);
}

// The left-edge row shows an area holds its left and top edges. {2000, 1030} is within the right
// screen's x range but below its 1024 bottom, and it is off the primary too, so it falls back to
// the primary.
INSTANTIATE_TEST_SUITE_P(Points, WorkAreaAtTable,
                         testing::Values(WorkAreaCase{"OnThePrimary", {100, 100}, kPrimary},
                                         WorkAreaCase{"OnTheSecondScreen", {2000, 50}, kRightScreen},
                                         WorkAreaCase{"OnTheSecondScreensLeftEdge", {1920, 0}, kRightScreen},
                                         WorkAreaCase{"OnNoScreen", {-999, -999}, kPrimary},
                                         WorkAreaCase{"BelowTheSecondScreen", {2000, 1030}, kPrimary}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
