#include <gtest/gtest.h>

#include <ostream>

#include "app/ScreenPlacement.h"

namespace {

struct PlacementCase {
    const char* name;
    Rect window;
    std::vector<Rect> workAreas;
    Rect expected;
};

void PrintTo(const PlacementCase& row, std::ostream* out) { *out << row.name; }

class KeepOnScreenTable : public testing::TestWithParam<PlacementCase> {};

TEST_P(KeepOnScreenTable, MovesOnlyAWindowThatNoScreenShows) {
    EXPECT_EQ(KeepOnScreen(GetParam().window, GetParam().workAreas), GetParam().expected);
}

const Rect kPrimary{0, 0, 1920, 1040};
const Rect kRightScreen{1920, 0, 3200, 1024};

INSTANTIATE_TEST_SUITE_P(
    Positions, KeepOnScreenTable,
    testing::Values(
        PlacementCase{"OnThePrimary", {100, 100, 811, 268}, {kPrimary}, {100, 100, 811, 268}},
        PlacementCase{"PartlyOnTheEdge", {-700, 10, 11, 178}, {kPrimary}, {-700, 10, 11, 178}},
        PlacementCase{
            "OnTheSecondScreen", {2000, 50, 2711, 218}, {kPrimary, kRightScreen}, {2000, 50, 2711, 218}},
        PlacementCase{"ScreenRemoved", {2000, 50, 2711, 218}, {kPrimary}, {1209, 50, 1920, 218}},
        PlacementCase{"OnlyXStored", {-999, 300, -288, 468}, {kPrimary}, {0, 300, 711, 468}},
        PlacementCase{"BothFarAway", {-999, -999, -288, -831}, {kPrimary}, {0, 0, 711, 168}},
        // Too large for the screen, a window keeps its top-left corner and its close box on it, whole: a wide
        // one's left edge and a tall one's top edge are the screen's.
        PlacementCase{"LargerThanTheScreen", {5000, 0, 7135, 481}, {{0, 0, 1024, 768}}, {0, 0, 2135, 481}},
        PlacementCase{
            "WiderThanTheScreenItTouches", {100, 50, 2948, 687}, {{0, 0, 2560, 1560}}, {0, 50, 2848, 687}},
        PlacementCase{"TallerThanTheScreenItTouches",
                      {300, -100, 1460, 1897},
                      {{0, 30, 2560, 1600}},
                      {300, 30, 1460, 2027}},
        PlacementCase{"TooLargeForTheSecondScreen",
                      {2000, -50, 4135, 431},
                      {kPrimary, kRightScreen},
                      {1920, 0, 4055, 481}},
        PlacementCase{"NoScreenKnown", {-999, -999, -288, -831}, {}, {-999, -999, -288, -831}}),
    [](const auto& info) { return info.param.name; });

struct WorkAreaCase {
    const char* name;
    Point point;
    Rect expected;
};

void PrintTo(const WorkAreaCase& row, std::ostream* out) { *out << row.name; }

class WorkAreaAtTable : public testing::TestWithParam<WorkAreaCase> {};

TEST_P(WorkAreaAtTable, IsTheAreaThatHoldsThePointElseThePrimary) {
    EXPECT_EQ(WorkAreaAt(GetParam().point, {kPrimary, kRightScreen}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Points, WorkAreaAtTable,
                         testing::Values(WorkAreaCase{"OnThePrimary", {100, 100}, kPrimary},
                                         WorkAreaCase{"OnTheSecondScreen", {2000, 50}, kRightScreen},
                                         WorkAreaCase{"OnTheSecondScreensLeftEdge", {1920, 0}, kRightScreen},
                                         WorkAreaCase{"OnNoScreen", {-999, -999}, kPrimary},
                                         WorkAreaCase{"BelowTheSecondScreen", {2000, 1030}, kPrimary}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
