// A real face painted into an image: a skin picture made as a PNG file's bytes, the
// hands over it, and pixels read back where the geometry puts each hand.
#include "face_painter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <ostream>

// Colours in failure messages as their red, green and blue.
void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << "rgb(" << colour.red() << ',' << colour.green() << ',' << colour.blue() << ')';
}

namespace {

// One strong channel per hand, so a hand painted in another's colour cannot pass.
const HandColours kColours{QColor(250, 40, 40), QColor(40, 250, 40), QColor(40, 40, 250)};
const QColor kShadow(128, 128, 128);
const QColor kWhite(Qt::white);

// Quarters of the skin, dark so that no hand colour can be mistaken for them.
const QColor kTopLeft(0, 60, 0), kTopRight(0, 0, 60), kBottomLeft(60, 0, 0),
    kBottomRight(60, 60, 0);

// A 143-pixel skin in four coloured quarters, loaded from PNG bytes as a skin stored
// in the settings record is.
QPixmap QuarteredSkin()
{
    QImage image(143, 143, QImage::Format_RGB32);
    QPainter painter(&image);
    // The split is 72 and 71 pixels, so the centre (71, 71) falls in the top left quarter and row
    // 72 begins the lower ones.
    painter.fillRect(0, 0, 72, 72, kTopLeft);
    painter.fillRect(72, 0, 71, 72, kTopRight);
    painter.fillRect(0, 72, 72, 71, kBottomLeft);
    painter.fillRect(72, 72, 71, 71, kBottomRight);
    // Painting must end before the image is encoded.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QPixmap skin;
    // If decoding failed the pixmap would stay null, and the skin pixel checks would show it.
    skin.loadFromData(png, "PNG");
    return skin;
}

// Paints one drawing on a canvas of its size; canvasBrush stands for the brush left on the canvas,
// which fills the large dot.
QImage Paint(const QPixmap& skin, const FaceDrawing& drawing, QColor canvasBrush)
{
    // Grey beforehand, so that an unpainted pixel shows.
    QImage image(drawing.faceWidth, drawing.faceHeight, QImage::Format_RGB32);
    image.fill(QColor(1, 2, 3));
    QPainter painter(&image);
    PaintFace(painter, skin, drawing, kColours, canvasBrush);
    return image;
}

QImage PaintAt(int hour, int minute, int second, QColor canvasBrush = kWhite)
{
    return Paint(QuarteredSkin(),
                 ComputeFaceDrawing(hour, minute, second, 143, 143, StepTenInsets()), canvasBrush);
}

struct Pixel {
    int x, y;
    QColor colour;
    const char* what;
};

// EXPECT rather than ASSERT, so one run reports every wrong pixel.
void ExpectPixels(const QImage& image, std::initializer_list<Pixel> pixels)
{
    for (const Pixel& p : pixels)
        EXPECT_EQ(image.pixelColor(p.x, p.y), p.colour) << p.what << " at " << p.x << ',' << p.y;
}

// The points follow from the geometry's numbers. The hour hand's thick line lies on row 71 from 84
// to 102 and is 3 wide, so rows 70 to 72 are its colour and row 73 is skin. The minute hand shares
// column 71 with the second hand, drawn later, so it shows at 70 and 72. The back line ends at
// (70, 85), its shadow at (70, 88).
TEST(FaceRender, ThreeOClockShowsEachHandInItsColour)
{
    const QImage face = PaintAt(3, 0, 0);
    ExpectPixels(face,
                 {
                     {5, 5, kTopLeft, "skin"},
                     {137, 137, kBottomRight, "skin"},
                     {90, 70, kColours.hour, "hour hand, thick part, row above"},
                     {90, 71, kColours.hour, "hour hand, thick part"},
                     {90, 72, kColours.hour, "hour hand, thick part, row below"},
                     {102, 71, kColours.hour, "hour hand tip"},
                     {103, 71, kTopRight, "skin just past the hour hand's tip"},
                     {64, 71, kColours.hour, "hour hand, back line"},
                     {90, 73, kBottomRight, "skin below the thick part"},
                     {70, 40, kColours.minute, "minute hand, thick part beside the second hand"},
                     {72, 40, kColours.minute, "minute hand, thick part beside the second hand"},
                     {71, 20, kColours.second, "second hand tip"},
                     {71, 19, kTopLeft, "skin just past the second hand's tip"},
                     {71, 40, kColours.second, "second hand over the minute hand"},
                     {70, 84, kColours.second, "second hand, back line"},
                     {70, 88, kShadow, "shadow of the back line"},
                     {71, 71, kColours.second, "small centre dot"},
                     {74, 71, kColours.minute, "large centre dot's outline"},
                 });
}

// At 12:30:15 the second hand lies level, so its shadow, 3 rows down, is in view; at 3:00:00 the
// tip line's shadow falls in the hand's own column.
TEST(FaceRender, HalfPastTwelveShadowRunsUnderTheSecondHand)
{
    const QImage face = PaintAt(12, 30, 15);
    ExpectPixels(face,
                 {
                     {100, 71, kColours.second, "second hand"},
                     {122, 71, kColours.second, "second hand tip"},
                     {100, 74, kShadow, "shadow of the tip line"},
                     {122, 74, kShadow, "shadow's far end"},
                     {60, 71, kColours.second, "second hand, back line"},
                     {60, 74, kShadow, "shadow of the back line"},
                     {79, 41, kColours.hour, "hour hand tip"},
                     {70, 111, kColours.minute, "minute hand tip"},
                     {70, 100, kColours.minute, "minute hand, thick part"},
                 });
}

// The full face always hides the large dot's filling under the small dot; without
// the small dot the filling shows the brush the canvas had before the tick.
FaceDrawing WithoutSmallDot(FaceDrawing drawing)
{
    // The small dot is the last operation, and the parameter is a copy, so the caller's drawing
    // keeps it.
    drawing.operations.pop_back();
    return drawing;
}

// The brush is passed in to play both ticks: white at first, then the second hand's colour, which
// filling the small dot would leave behind.
TEST(FaceRender, LargeCentreDotIsWhiteOnTheFirstTickThenTheSecondHandColour)
{
    const FaceDrawing drawing
        = WithoutSmallDot(ComputeFaceDrawing(3, 0, 0, 143, 143, StepTenInsets()));
    const QImage firstTick = Paint(QuarteredSkin(), drawing, kWhite);
    const QImage secondTick = Paint(QuarteredSkin(), drawing, kColours.second);
    // Inside the dot's 3 pixel reach but off the hands' lines through the centre, on row 71 and
    // columns 70 and 71.
    for (const QPoint inside : {QPoint(69, 70), QPoint(73, 72), QPoint(72, 70)}) {
        EXPECT_EQ(firstTick.pixelColor(inside), kWhite) << inside.x() << ',' << inside.y();
        EXPECT_EQ(secondTick.pixelColor(inside), kColours.second)
            << inside.x() << ',' << inside.y();
    }
    // The outline keeps the minute hand's colour whatever the filling.
    EXPECT_EQ(firstTick.pixelColor(74, 71), kColours.minute);
    EXPECT_EQ(secondTick.pixelColor(74, 71), kColours.minute);
}

TEST(FaceRender, SkinIsScaledToASmallerFace)
{
    const HandInsets stepSix{24, 34, 48, 18, 16, 12, 51};
    const QImage face
        = Paint(QuarteredSkin(), ComputeFaceDrawing(3, 0, 0, 85, 85, stepSix), kWhite);
    ASSERT_EQ(face.size(), QSize(85, 85));
    // Scaling by 85/143 brings the quarters' border from 72 to about 43, so (60, 60) turns from
    // top left to bottom right. The second hand's back ends at y 51, its shadow at 54.
    ExpectPixels(face,
                 {
                     {3, 3, kTopLeft, "skin"},
                     {80, 5, kTopRight, "skin"},
                     {5, 80, kBottomLeft, "skin"},
                     // Unscaled, the top-left quarter would reach to 71 here.
                     {60, 60, kBottomRight, "skin"},
                     {55, 42, kColours.hour, "hour hand, thick part"},
                     {42, 12, kColours.second, "second hand tip"},
                     {41, 54, kShadow, "shadow of the back line"},
                 });
}

TEST(FaceRender, MissingSkinLeavesAWhiteFace)
{
    // A null pixmap. The canvas starts as (1, 2, 3), so white here proves the background was
    // painted, and the hands are still drawn over it.
    const QImage face
        = Paint(QPixmap(), ComputeFaceDrawing(3, 0, 0, 143, 143, StepTenInsets()), kWhite);
    ExpectPixels(face,
                 {
                     {5, 5, kWhite, "face without a skin"},
                     {137, 137, kWhite, "face without a skin"},
                     {90, 71, kColours.hour, "hour hand"},
                 });
}

} // namespace
