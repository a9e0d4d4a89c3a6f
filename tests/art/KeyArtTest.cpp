// The key bitmaps and icons as the program loads them from its resources.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr QRgb kMaskColour = qRgb(212, 208, 200);
constexpr int kFramesPerStrip = 3;  // normal, mouse over, disabled

// At 96 dpi several buttons are smaller than their frames: the centred frame is cut off and its outer
// pixels fall on the button's bevel. The margin is how far in from each edge a frame must stay empty.
struct FrameSize {
    int width;
    int height;
    int marginX;
    int marginY;
};
constexpr FrameSize kSquare{40, 40, 6, 6};  // the Help key shows only 29 x 29 of it inside its bevel
constexpr FrameSize kWide{50, 30, 2, 2};    // its outer pixel lies on the bevel
constexpr FrameSize kOk{86, 56, 7, 3};      // the dialogs' OK button is 77 x 55

struct Strip {
    int bitmap;
    FrameSize frame;
};

const Strip kStrips[] = {
    {132, kSquare}, {133, kSquare}, {134, kSquare}, {135, kSquare}, {136, kSquare}, {137, kSquare},
    {138, kSquare}, {139, kSquare}, {140, kSquare}, {141, kSquare}, {142, kSquare}, {143, kSquare},
    {144, kSquare}, {145, kSquare}, {146, kSquare}, {147, kSquare}, {148, kSquare}, {149, kSquare},
    {150, kSquare}, {151, kSquare}, {153, kSquare}, {155, kSquare}, {156, kSquare}, {166, kSquare},
    {703, kSquare}, {154, kWide},   {157, kWide},   {167, kOk},
};

QImage loadStrip(int bitmap) { return QImage(QString(":/res/bitmaps/%1.png").arg(bitmap)); }

QRect frameRect(const FrameSize& frame, int index) {
    return QRect(index * frame.width, 0, frame.width, frame.height);
}

// The first pixel of the frame's edge band that is not the mask colour, as "x,y" within the frame.
std::optional<std::string> firstPaintedEdgePixel(const QImage& strip, const QRect& frame, int marginX,
                                                 int marginY) {
    const QRect inside = frame.adjusted(marginX, marginY, -marginX, -marginY);
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        for (int x = frame.left(); x <= frame.right(); ++x) {
            if (!inside.contains(x, y) && strip.pixel(x, y) != kMaskColour) {
                return std::to_string(x - frame.left()) + "," + std::to_string(y);
            }
        }
    }
    return std::nullopt;
}

void PrintTo(const Strip& strip, std::ostream* out) { *out << "bitmap " << strip.bitmap; }

class StripTest : public ::testing::TestWithParam<Strip> {};

TEST_P(StripTest, HoldsThreeFramesOfItsSize) {
    const Strip& strip = GetParam();
    const QImage image = loadStrip(strip.bitmap);
    ASSERT_FALSE(image.isNull()) << "bitmap " << strip.bitmap << " is missing";
    EXPECT_EQ(image.width(), kFramesPerStrip * strip.frame.width);
    EXPECT_EQ(image.height(), strip.frame.height);
}

TEST_P(StripTest, KeepsTheEdgeOfEveryFrameInTheMaskColour) {
    const Strip& strip = GetParam();
    const QImage image = loadStrip(strip.bitmap);
    ASSERT_EQ(image.size(), QSize(kFramesPerStrip * strip.frame.width, strip.frame.height));
    for (int index = 0; index < kFramesPerStrip; ++index) {
        EXPECT_EQ(firstPaintedEdgePixel(image, frameRect(strip.frame, index), strip.frame.marginX,
                                        strip.frame.marginY),
                  std::nullopt)
            << "frame " << index;
    }
}

TEST_P(StripTest, DrawsThreeDifferentFramesOnTheMask) {
    const Strip& strip = GetParam();
    const QImage image = loadStrip(strip.bitmap);
    ASSERT_EQ(image.size(), QSize(kFramesPerStrip * strip.frame.width, strip.frame.height));
    QImage blank = image.copy(frameRect(strip.frame, 0));
    blank.fill(kMaskColour);
    const QImage normal = image.copy(frameRect(strip.frame, 0));
    const QImage mouseOver = image.copy(frameRect(strip.frame, 1));
    const QImage disabled = image.copy(frameRect(strip.frame, 2));
    EXPECT_NE(normal, blank);
    EXPECT_NE(mouseOver, normal);
    EXPECT_NE(disabled, normal);
    EXPECT_NE(disabled, mouseOver);
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, StripTest, ::testing::ValuesIn(kStrips),
                         [](const ::testing::TestParamInfo<Strip>& info) {
                             return "Bitmap" + std::to_string(info.param.bitmap);
                         });

struct Icon {
    const char* file;
    int size;
};

const Icon kIcons[] = {
    {"632.png", 32}, {"632-48.png", 48}, {"673.png", 32}, {"673-16.png", 16}, {"673-24.png", 24},
};

void PrintTo(const Icon& icon, std::ostream* out) { *out << icon.file; }

class IconTest : public ::testing::TestWithParam<Icon> {};

// A window or tray icon without transparency would show as a square on the panel.
TEST_P(IconTest, HasItsSizeAndTransparentCorners) {
    const Icon& icon = GetParam();
    const QImage image(QString(":/res/icons/") + icon.file);
    ASSERT_FALSE(image.isNull()) << icon.file << " is missing";
    ASSERT_EQ(image.size(), QSize(icon.size, icon.size));
    const int last = icon.size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Icons, IconTest, ::testing::ValuesIn(kIcons),
                         [](const ::testing::TestParamInfo<Icon>& info) {
                             std::string name = std::string("Icon") + info.param.file;
                             name.resize(name.size() - 4);  // ".png"
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace
