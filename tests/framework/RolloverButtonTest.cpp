/*
 * Checks the rollover button's drawing decisions without painting anything. Each test attaches the
 * button to a FakeButton, builds a state with StateOf's chained setters, and checks either the
 * ButtonLook that DrawItem returns or the calls recorded on the fake control. Parameterised suites
 * walk the placement arithmetic for the image, the focus rectangle and the text, each row named by
 * its name field.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "framework/RolloverButton.h"
#include "tests/fakes/FakeButton.h"

namespace {

// A button state with only what a test names set.
struct StateOf : ButtonState {
    // Only the client size is set here; every other field keeps ButtonState's defaults. Each
    // setter returns *this, so a state builds in one expression, such as StateOf({40,
    // 40}).Focused().Disabled().
    explicit StateOf(Size size) { client = size; }
    StateOf& Pressed(bool on = true) {
        pressed = on;
        return *this;
    }
    StateOf& Focused() {
        focused = true;
        return *this;
    }
    StateOf& Disabled(bool on = true) {
        disabled = on;
        return *this;
    }
    StateOf& Text(std::string label, Size extent) {
        text = std::move(label);
        textExtent = extent;
        return *this;
    }
};

class RolloverButtonTest : public testing::Test {
protected:
    // Attaching before each test points control.owner at the button and gives later calls a
    // control to record on.
    void SetUp() override { button.Attach(control); }

    ButtonLook Draw(ButtonState state) { return button.DrawItem(state); }

    FakeButton control;
    CRolloverButton button;
};

constexpr Colour kMask{212, 208, 200};

TEST_F(RolloverButtonTest, AttachingMakesTheButtonOwnerDrawn) { EXPECT_EQ(control.owner, &button); }

TEST_F(RolloverButtonTest, LoadBitmapsCutsTheStripAndReportsTrueAlways) {
    EXPECT_TRUE(button.LoadBitmaps(133, 40, 40, kMask));
    EXPECT_EQ(control.stripId, 133u);
    EXPECT_EQ(control.stripFrame, (Size{40, 40}));
    EXPECT_EQ(control.stripMask, kMask);
    EXPECT_TRUE(button.HasImage());
    EXPECT_EQ(control.invalidations, 1);
}

struct ImageCase {
    const char* name;
    Size client;
    bool pressed;
    Point expected;
};

void PrintTo(const ImageCase& row, std::ostream* out) { *out << row.name; }

class ImagePlacement : public RolloverButtonTest, public testing::WithParamInterface<ImageCase> {};

// With a 40 x 40 frame, the free space is halved rounding toward negative infinity. A 47 x 45
// client leaves 7 x 5, giving (3, 2), and pressing shifts it by one to (4, 3). A 37-wide client
// leaves -3, giving -2.
TEST_P(ImagePlacement, CentresTheFrameRoundingDownAndOffsetsItWhilePressed) {
    button.LoadBitmaps(133, 40, 40, kMask);
    const ButtonLook look = Draw(StateOf(GetParam().client).Pressed(GetParam().pressed));
    EXPECT_EQ(look.imagePos, GetParam().expected);
    EXPECT_EQ(look.pushed, GetParam().pressed);
}

INSTANTIATE_TEST_SUITE_P(Frames, ImagePlacement,
                         testing::Values(ImageCase{"OddFreeSpace", {47, 45}, false, {3, 2}},
                                         ImageCase{"OddFreeSpacePressed", {47, 45}, true, {4, 3}},
                                         ImageCase{"FrameWiderThanButton", {36, 45}, false, {-2, 2}},
                                         ImageCase{"FrameWiderAndTallerByOdd", {37, 37}, false, {-2, -2}}),
                         [](const auto& info) { return info.param.name; });

// Frame 0 is the normal look. Frame 1 shows after a mouse move until the mouse leaves, and frame 2
// is chosen whenever the state is disabled, here while hovered.
TEST_F(RolloverButtonTest, ChoosesTheFrameByHoverAndDisabledState) {
    button.LoadBitmaps(133, 40, 40, kMask);
    EXPECT_EQ(Draw(StateOf({40, 40})).image, 0);
    button.OnMouseMove();
    EXPECT_EQ(Draw(StateOf({40, 40})).image, 1);
    EXPECT_EQ(Draw(StateOf({40, 40}).Disabled()).image, 2);
    button.OnMouseLeave();
    EXPECT_EQ(Draw(StateOf({40, 40})).image, 0);
}

TEST_F(RolloverButtonTest, WithoutBitmapsNoImageIsDrawn) { EXPECT_EQ(Draw(StateOf({40, 40})).image, -1); }

// Only the first move asks for tracking, with a 1 ms hover, and repaints. The leave and the next
// move each repaint again, so invalidations reach 3 and a second request is made.
TEST_F(RolloverButtonTest, PointerTrackingIsRequestedOnceAndRepaints) {
    button.OnMouseMove();
    button.OnMouseMove();
    EXPECT_EQ(control.trackRequests, 1);
    EXPECT_EQ(control.trackedHoverMs, 1u);
    EXPECT_EQ(control.invalidations, 1);
    button.OnMouseLeave();
    button.OnMouseMove();
    EXPECT_EQ(control.trackRequests, 2);
    EXPECT_EQ(control.invalidations, 3);
}

// A refused request is not remembered as tracking, so each move asks again.
TEST_F(RolloverButtonTest, RefusedTrackingIsAskedForAgainOnTheNextMove) {
    control.trackingGranted = false;
    button.OnMouseMove();
    button.OnMouseMove();
    EXPECT_EQ(control.trackRequests, 2);
}

struct FocusCase {
    const char* name;
    Size client;
    bool isDefault;
    bool disabled;
    std::optional<Rect> expected;
};

void PrintTo(const FocusCase& row, std::ostream* out) { *out << row.name; }

class FocusRectangle : public RolloverButtonTest, public testing::WithParamInterface<FocusCase> {};

// The inset is a quarter of the smaller side, capped at 3. Height 10 gives 2 and height 14 gives
// 3. A 40 x 40 default button gives 3 plus the one-pixel outline, 4. A disabled button gets no
// rectangle.
TEST_P(FocusRectangle, IsInsetByAQuarterOfTheSmallerSideUpToThree) {
    button.SetDefault(GetParam().isDefault);
    const ButtonLook look = Draw(StateOf(GetParam().client).Focused().Disabled(GetParam().disabled));
    EXPECT_EQ(look.focusRect, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Insets, FocusRectangle,
    testing::Values(FocusCase{"TenHigh", {60, 10}, false, false, Rect{2, 2, 58, 8}},
                    FocusCase{"FourteenHigh", {60, 14}, false, false, Rect{3, 3, 57, 11}},
                    FocusCase{"DefaultButtonInsideOutline", {40, 40}, true, false, Rect{4, 4, 36, 36}},
                    FocusCase{"Disabled", {40, 40}, false, true, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST_F(RolloverButtonTest, NoFocusRectangleWithoutTheFocus) {
    EXPECT_FALSE(Draw(StateOf({40, 40})).focusRect);
}

// SetDefault returns the previous flag, false for a fresh button. The outline covers the whole
// client, and the frame sits 1 pixel inside it.
TEST_F(RolloverButtonTest, DefaultButtonIsFramedInBlackWithItsFrameOnePixelInside) {
    EXPECT_FALSE(button.SetDefault(true));
    const ButtonLook look = Draw(StateOf({40, 40}));
    EXPECT_EQ(look.outline, (Rect{0, 0, 40, 40}));
    EXPECT_EQ(look.frame, (Rect{1, 1, 39, 39}));
}

// Turning the flag off still sends the default id, so both calls count, and the outline
// disappears.
TEST_F(RolloverButtonTest, SetDefaultFalseStillSendsTheIdAndReturnsThePreviousFlag) {
    button.SetDefault(true);
    EXPECT_TRUE(button.SetDefault(false));
    EXPECT_EQ(control.defaultIdRequests, 2);
    EXPECT_FALSE(Draw(StateOf({40, 40})).outline);
}

// The mark starts at (1, 1) and moves with the same one-pixel press offset as the image.
TEST_F(RolloverButtonTest, CornerMarkFollowsThePressedOffset) {
    button.SetCornerMark({255, 0, 0});
    EXPECT_EQ(Draw(StateOf({40, 40})).cornerMark, (Point{1, 1}));
    const ButtonLook pressed = Draw(StateOf({40, 40}).Pressed());
    EXPECT_EQ(pressed.cornerMark, (Point{2, 2}));
    EXPECT_EQ(pressed.cornerColour, (Colour{255, 0, 0}));
}

struct TextCase {
    const char* name;
    bool withImage;
    bool autoLayout;
    Point expected;
};

void PrintTo(const TextCase& row, std::ostream* out) { *out << row.name; }

class TextPlacement : public RolloverButtonTest, public testing::WithParamInterface<TextCase> {};

// Client 100 x 30, text 20 x 10, image 16 x 16, gaps 4 and 8.
TEST_P(TextPlacement, PlacesTextBesideTheImageOrCentred) {
    // Only the image and the given x vary between rows; y comes out as 9 in every row.
    if (GetParam().withImage) button.LoadBitmaps(133, 16, 16, kMask);
    if (!GetParam().autoLayout) button.SetTextPos(5, -1);
    const ButtonLook look = Draw(StateOf({100, 30}).Text("&Go", {20, 10}));
    EXPECT_EQ(look.textPos, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TextPlacement,
                         testing::Values(TextCase{"CentredWithoutImage", false, true, {40, 9}},
                                         TextCase{"RightOfImage", true, true, {54, 9}},
                                         TextCase{"GivenXCentredY", false, false, {5, 9}}),
                         [](const auto& info) { return info.param.name; });

// With text present, the image goes to the image gap, x 4, and is centred vertically: (30 - 16) /
// 2 = 7.
TEST_F(RolloverButtonTest, ImageMovesToTheLeftGapWhenThereIsText) {
    button.LoadBitmaps(133, 16, 16, kMask);
    const ButtonLook look = Draw(StateOf({100, 30}).Text("Go", {20, 10}));
    EXPECT_EQ(look.imagePos, (Point{4, 7}));
}

TEST_F(RolloverButtonTest, DisabledTextIsEmbossed) {
    EXPECT_TRUE(Draw(StateOf({100, 30}).Disabled().Text("Go", {20, 10})).textDisabled);
}

// SetImagePos returns the previous position. The given x of 2 is kept, and the -1 y is centred:
// (50 - 40) / 2 = 5.
TEST_F(RolloverButtonTest, GivenImagePositionIsKeptAndMinusOneCentred) {
    button.LoadBitmaps(133, 40, 40, kMask);
    EXPECT_EQ(button.SetImagePos(2, -1), (Point{0, 0}));
    EXPECT_EQ(Draw(StateOf({50, 50})).imagePos, (Point{2, 5}));
}

// The client size comes from the control's placement, 47 x 45 here, so x becomes (47 - 40) / 2 = 3
// while the given y of 7 stays.
TEST_F(RolloverButtonTest, CenterInClientReplacesOnlyMinusOnes) {
    control.placement = {10, 10, 57, 55};
    Point point{-1, 7};
    button.CenterInClient(&point, 40, 40);
    EXPECT_EQ(point, (Point{3, 7}));
}

// The gaps start at 4 for the image and 8 for the text.
TEST_F(RolloverButtonTest, GapSettersReturnThePreviousGap) {
    EXPECT_EQ(button.SetImageGap(6), 4);
    EXPECT_EQ(button.SetTextGap(2), 8);
    EXPECT_EQ(button.SetImageGap(1), 6);
}

TEST_F(RolloverButtonTest, EmptyToolTipDoesNothing) {
    button.SetToolTip("", true);
    EXPECT_EQ(control.toolTip, "");
}

TEST_F(RolloverButtonTest, SecondToolTipReplacesTheFirst) {
    button.SetToolTip("Zero", true);
    button.SetToolTip("One", true);
    EXPECT_EQ(control.toolTip, "One");
}

// A tip added as inactive is not shown; adding it again as active shows it.
TEST_F(RolloverButtonTest, DeactivatedToolTipShowsNothing) {
    button.SetToolTip("Zero", false);
    EXPECT_EQ(control.toolTip, "");
    button.SetToolTip("Zero", true);
    EXPECT_EQ(control.toolTip, "Zero");
}

}  // namespace
