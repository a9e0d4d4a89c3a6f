/*
 * Tests a QtButton in a shown window, owner-drawn once a CRolloverButton attaches to it, or
 * ordinary otherwise. The tests cover how its clicks and double clicks turn into notification
 * codes, how it tracks the pointer for its rollover frame, how it takes its tooltip and how it
 * paints a raised or sunk frame. They also check how CutImageStrip cuts a bitmap strip into
 * frames. Each fixture test builds a fresh window and button and records the codes in the order
 * they are sent.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <vector>

#include "framework/RolloverButton.h"
#include "platform/IDialogHost.h"
#include "platform/qt/ButtonPainter.h"
#include "platform/qt/QtButton.h"

namespace {

class QtButtonTest : public testing::Test {
protected:
    // The first callback appends each notification code the button sends, so a test compares the
    // whole sequence at once; the second callback is left empty.
    QtButtonTest()
        : button(new QtButton(
              &window, [this](unsigned code) { notifications.push_back(code); }, [] {})) {
        button->setGeometry(10, 10, 47, 45);
        window.resize(100, 100);
        window.show();
        // Activating the window and waiting for it to be exposed lets the mouse events later sent
        // to its window handle land on a mapped window; the wait's result is checked rather than
        // assumed.
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Two quick clicks as the window system delivers them, so Qt itself makes the second a double click.
    void DoubleClick(Qt::MouseButton mouseButton = Qt::LeftButton) {
        // Point 30,30 of the window lies inside the button, which covers x 10 to 56 and y 10 to
        // 54.
        QTest::mouseDClick(window.windowHandle(), mouseButton, {}, QPoint(30, 30));
    }

    QWidget window;
    QtButton* button;
    std::vector<unsigned> notifications;
    CRolloverButton rollover;
};

TEST_F(QtButtonTest, OwnerDrawnButtonReportsTheSecondClickAsADoubleClickOnly) {
    rollover.Attach(*button);
    DoubleClick();
    EXPECT_EQ(notifications, (std::vector<unsigned>{BN_CLICKED, BN_DOUBLECLICKED}));
}

TEST_F(QtButtonTest, OrdinaryButtonClicksTwice) {
    DoubleClick();
    EXPECT_EQ(notifications, (std::vector<unsigned>{BN_CLICKED, BN_CLICKED}));
}

TEST_F(QtButtonTest, OwnerDrawnButtonIgnoresTheRightButton) {
    rollover.Attach(*button);
    DoubleClick(Qt::RightButton);
    EXPECT_TRUE(notifications.empty());
}

TEST_F(QtButtonTest, TrackedPointerLeavingRestoresTheNormalFrame) {
    rollover.Attach(*button);
    // Two moves inside the button let it see the pointer arrive and then move while tracked, so
    // DrawItem picks image 1; the move to 90,90 is outside the button and must bring back image 0.
    rollover.LoadBitmaps(133, 40, 40, {212, 208, 200});
    QTest::mouseMove(window.windowHandle(), QPoint(30, 30));
    QTest::mouseMove(window.windowHandle(), QPoint(31, 30));
    EXPECT_EQ(rollover.DrawItem({}).image, 1);
    QTest::mouseMove(window.windowHandle(), QPoint(90, 90));
    EXPECT_EQ(rollover.DrawItem({}).image, 0);
}

TEST_F(QtButtonTest, ToolTipIsTheOwnersText) {
    rollover.Attach(*button);
    rollover.SetToolTip("Zero", true);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Zero"));
}

TEST_F(QtButtonTest, OwnerDrawnFrameIsRaisedAndSinksWhilePressed) {
    rollover.Attach(*button);
    // Raised, the frame's top-left pixel is white and the face at 20,20 is 212,208,200; pressing
    // turns that corner grey, 128,128,128.
    EXPECT_EQ(button->grab().toImage().pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(button->grab().toImage().pixelColor(20, 20), QColor(212, 208, 200));
    button->setDown(true);
    EXPECT_EQ(button->grab().toImage().pixelColor(0, 0), QColor(128, 128, 128));
}

TEST(CutImageStrip, CutsFramesAndMakesTheMaskColourTransparent) {
    // A 6 x 2 strip cut into 2 x 2 frames gives three: black 0,0 is the first frame's 0,0,
    // mask-coloured 1,0 turns transparent, and red 5,1 becomes 1,1 of the third.
    QImage strip(6, 2, QImage::Format_RGB32);
    strip.fill(QColor(212, 208, 200));
    strip.setPixelColor(0, 0, Qt::black);
    strip.setPixelColor(5, 1, Qt::red);
    const std::vector<QPixmap> frames = CutImageStrip(strip, {2, 2}, {212, 208, 200});
    ASSERT_EQ(frames.size(), 3u);
    const QImage first = frames[0].toImage(), last = frames[2].toImage();
    EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(first.pixelColor(1, 0).alpha(), 0);
    EXPECT_EQ(last.pixelColor(1, 1), QColor(Qt::red));
}

TEST(CutImageStrip, MissingBitmapGivesNoFrames) {
    // A null image yields an empty vector rather than frames cut from nothing.
    EXPECT_TRUE(CutImageStrip(QImage(), {40, 40}, {}).empty());
}

}  // namespace
