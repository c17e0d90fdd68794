// The hands' end points, pens and drawing order, checked pixel for pixel against
// points worked out by hand for the largest face and the smallest one.
#include "face_geometry.h"

#include <gtest/gtest.h>

namespace {

using Role = ColourRole;

// The insets of the 85-pixel face: the base values times 0.6, truncated as loaded.
constexpr HandInsets kStepSixInsets{24, 34, 48, 18, 16, 12, 51};

// Index of each operation in a face drawing, in drawing order.
enum Op : std::size_t {
    // These values index operations, so they must follow the drawing order exactly; the three hour
    // hand entries stand together, which HourHand relies on to cut them out.
    HourTip,
    HourBack,
    HourThick,
    MinuteTip,
    MinuteBack,
    LargeDot,
    MinuteThick,
    // Each shadow line comes before its second hand line, so the hand covers it where they cross.
    ShadowTip,
    SecondTip,
    ShadowBack,
    SecondBack,
    SmallDot,
    // Must stay last: its value, 12, is the number of operations the size check expects.
    OpCount
};

FaceLine LineAt(const FaceDrawing& drawing, Op op)
{
    // Works for line operations; for LargeDot or SmallDot std::get throws, as those are ellipses,
    // and at throws if the drawing is too short.
    return std::get<FaceLine>(drawing.operations.at(op));
}

// The whole face drawing for a centre and the far ends of every hand, with the pens,
// colours and order the face is always drawn in.
struct HandEnds {
    // Filled by position in the case table, so reordering these fields would silently shift the
    // expected points.
    int cx, cy;
    int hourTipX, hourTipY, hourBackX, hourBackY, hourThickX, hourThickY;
    int minuteTipX, minuteTipY, backX, backY, minuteThickX, minuteThickY;
    int secondTipX, secondTipY, secondBackX, secondBackY;
};

// Thin lines run from the centre to a hand's two ends, and a 3 pixel line covers the outer part of
// the hour and minute hands. Shadows are the second hand's lines moved 3 down: a tip at (71, 20)
// casts a line from (71, 74) to (71, 23). The dots are boxes reaching 3 and 2 pixels from the
// centre.
std::vector<FaceOperation> ExpectedOperations(const HandEnds& e)
{
    return {
        FaceLine{e.cx, e.cy, e.hourTipX, e.hourTipY, 1, Role::HourHand},
        FaceLine{e.cx, e.cy, e.hourBackX, e.hourBackY, 1, Role::HourHand},
        FaceLine{e.hourThickX, e.hourThickY, e.hourTipX, e.hourTipY, 3, Role::HourHand},
        FaceLine{e.cx, e.cy, e.minuteTipX, e.minuteTipY, 1, Role::MinuteHand},
        FaceLine{e.cx, e.cy, e.backX, e.backY, 1, Role::MinuteHand},
        FaceEllipse{e.cx - 3, e.cy - 3, e.cx + 3, e.cy + 3, 1, Role::MinuteHand, Role::CanvasBrush},
        FaceLine{e.minuteThickX, e.minuteThickY, e.minuteTipX, e.minuteTipY, 3, Role::MinuteHand},
        FaceLine{e.cx, e.cy + 3, e.secondTipX, e.secondTipY + 3, 1, Role::Shadow},
        FaceLine{e.cx, e.cy, e.secondTipX, e.secondTipY, 1, Role::SecondHand},
        FaceLine{e.cx, e.cy + 3, e.secondBackX, e.secondBackY + 3, 1, Role::Shadow},
        FaceLine{e.cx, e.cy, e.secondBackX, e.secondBackY, 1, Role::SecondHand},
        FaceEllipse{e.cx - 2, e.cy - 2, e.cx + 2, e.cy + 2, 1, Role::SecondHand, Role::SecondHand},
    };
}

struct FaceCase {
    // Becomes part of the test's name, so GoogleTest needs it unique and free of spaces and
    // punctuation.
    const char* name;
    int hour, minute, second, size;
    // An inset is taken from half the side to give a length: at 143 pixels the hour tip's 40
    // leaves 71 - 40 = 31, so at three o'clock it ends at x 102. The back's 80 leaves -9, which
    // points it behind the centre, to x 62.
    HandInsets insets;
    HandEnds ends;
};

class FaceDrawingTable : public ::testing::TestWithParam<FaceCase> { };

TEST_P(FaceDrawingTable, DrawsEveryHandAtItsPixels)
{
    const FaceCase& c = GetParam();
    const FaceDrawing drawing
        = ComputeFaceDrawing(c.hour, c.minute, c.second, c.size, c.size, c.insets);
    EXPECT_EQ(drawing.faceWidth, c.size);
    EXPECT_EQ(drawing.faceHeight, c.size);
    // Stops here on a wrong count, as the loop below would index past a shorter list.
    ASSERT_EQ(drawing.operations.size(), std::size_t{OpCount});
    const auto expected = ExpectedOperations(c.ends);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(drawing.operations[i], expected[i]) << "operation " << i;
}

// 03:00:00: the second hand's back point lies at x 70, not 71, because the constant
// for pi is a little short; the minute hand's back and thick part use the hour
// hand's insets.
// 12:30:15: the hour 12 stays 12 (15 degrees past the top), the minute hand a little
// past the bottom, the second hand at 3 o'clock.
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceDrawingTable,
    ::testing::Values(
        FaceCase{"ThreeOClock143",
                 3,
                 0,
                 0,
                 143,
                 StepTenInsets(),
                 {71, 71, 102, 71, 62, 71, 84, 71, 71, 30, 70, 80, 71, 58, 71, 20, 70, 85}},
        FaceCase{"HalfPastTwelve143",
                 12,
                 30,
                 15,
                 143,
                 StepTenInsets(),
                 {71, 71, 79, 41, 68, 79, 74, 58, 70, 111, 71, 62, 70, 83, 122, 71, 57, 71}},
        FaceCase{"ThreeOClock85",
                 3,
                 0,
                 0,
                 85,
                 kStepSixInsets,
                 {42, 42, 60, 42, 36, 42, 50, 42, 42, 18, 41, 48, 42, 34, 42, 12, 41, 51}},
        FaceCase{"QuarterToEight85",
                 7,
                 45,
                 30,
                 85,
                 kStepSixInsets,
                 {42, 42, 28, 53, 46, 38, 35, 47, 18, 40, 47, 42, 34, 41, 42, 72, 41, 33}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FaceGeometry, ShadowsLieThreePixelsBelowTheSecondHand)
{
    const FaceDrawing threeOClock = ComputeFaceDrawing(3, 0, 0, 143, 143, StepTenInsets());
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(LineAt(threeOClock, ShadowTip), (FaceLine{71, 74, 71, 23, 1, Role::Shadow}));
    EXPECT_EQ(LineAt(threeOClock, ShadowBack), (FaceLine{71, 74, 70, 88, 1, Role::Shadow}));

    const FaceDrawing halfPast = ComputeFaceDrawing(12, 30, 15, 143, 143, StepTenInsets());
    EXPECT_EQ(LineAt(halfPast, ShadowTip), (FaceLine{71, 74, 122, 74, 1, Role::Shadow}));
    EXPECT_EQ(LineAt(halfPast, ShadowBack), (FaceLine{71, 74, 57, 74, 1, Role::Shadow}));
}

struct StepsCase {
    int hour, minute, second;
    int hourSteps, minuteSteps, secondSteps;
};

// The expected counts fit 10 steps an hour plus one per 6 minutes, less 30; 10 a minute plus one
// per 6 seconds, less 150; and 6 a second, less 90. So 12:30:15 gives 120 + 5 - 30 = 95, 300 + 2 -
// 150 = 152 and 90 - 90 = 0. Hours from 13 lose 12 first.
TEST(FaceGeometry, HandStepsCountFromThreeOClock)
{
    const StepsCase cases[] = {
        {3, 0, 0, 0, -150, -90},    {12, 30, 15, 95, 152, 0},   {0, 0, 0, -30, -150, -90},
        {12, 0, 0, 90, -150, -90},  {10, 5, 59, 70, -91, 264},  {10, 6, 0, 71, -90, -90},
        {23, 59, 59, 89, 449, 264}, {13, 0, 0, -20, -150, -90},
    };
    for (const StepsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ':' << c.minute << ':' << c.second);
        EXPECT_EQ(HourSteps(c.hour, c.minute), c.hourSteps);
        EXPECT_EQ(MinuteSteps(c.minute, c.second), c.minuteSteps);
        EXPECT_EQ(SecondSteps(c.second), c.secondSteps);
    }
}

// Midnight counts -30 steps and noon 90, a full turn of 120 apart, so the directions agree but the
// truncated pixels may not; x is allowed one pixel either way.
TEST(FaceGeometry, MidnightAndNoonBothPointTheHourHandUp)
{
    for (const int hour : {0, 12}) {
        const FaceLine tip
            = LineAt(ComputeFaceDrawing(hour, 0, 0, 143, 143, StepTenInsets()), HourTip);
        SCOPED_TRACE(hour);
        EXPECT_EQ(tip.y2, 40);
        EXPECT_NEAR(tip.x2, 71, 1);
    }
}

// Starts at 13, because 12 keeps its own step count and need not match hour 0 to the pixel.
TEST(FaceGeometry, AfternoonHoursDrawAsMorningHours)
{
    for (int hour = 13; hour <= 23; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            for (const int second : {0, 29, 59}) {
                ASSERT_EQ(ComputeFaceDrawing(hour, minute, second, 143, 143, StepTenInsets()),
                          ComputeFaceDrawing(hour - 12, minute, second, 143, 143, StepTenInsets()))
                    << hour << ':' << minute << ':' << second;
            }
        }
    }
}

std::vector<FaceOperation> HourHand(const FaceDrawing& drawing)
{
    return {drawing.operations.begin() + HourTip, drawing.operations.begin() + MinuteTip};
}

TEST(FaceGeometry, HourHandMovesEverySixMinutes)
{
    const auto atTen = HourHand(ComputeFaceDrawing(10, 0, 0, 143, 143, StepTenInsets()));
    for (int minute = 0; minute < 6; ++minute) {
        for (int second = 0; second < 60; ++second) {
            ASSERT_EQ(HourHand(ComputeFaceDrawing(10, minute, second, 143, 143, StepTenInsets())),
                      atTen)
                << "10:" << minute << ':' << second;
        }
    }
    // At 10:00 the hand stands 70 steps of 3 degrees on, 210 in all: 71 - 26.8 and 71 - 15.5
    // truncate to (44, 55). Step 71 gives (45, 54).
    const FaceDrawing moved = ComputeFaceDrawing(10, 6, 0, 143, 143, StepTenInsets());
    EXPECT_NE(HourHand(moved), atTen);
    EXPECT_EQ(LineAt(moved, HourTip), (FaceLine{71, 71, 45, 54, 1, Role::HourHand}));
    EXPECT_EQ(LineAt(ComputeFaceDrawing(10, 5, 59, 143, 143, StepTenInsets()), HourTip),
              (FaceLine{71, 71, 44, 55, 1, Role::HourHand}));
}

// A step of 0.6 degrees is less than a pixel at the tip, so the minute hand's
// movement is checked on its step count.
TEST(FaceGeometry, MinuteHandMovesEverySixSeconds)
{
    for (int minute = 0; minute < 60; ++minute) {
        for (int second = 1; second < 60; ++second) {
            const int step = MinuteSteps(minute, second) - MinuteSteps(minute, second - 1);
            ASSERT_EQ(step, second % 6 == 0 ? 1 : 0) << minute << ':' << second;
        }
        // Minute 59 is left out: the minute after it is 0, where the count falls from 449 to -150.
        if (minute < 59) {
            EXPECT_EQ(MinuteSteps(minute + 1, 0), MinuteSteps(minute, 59) + 1) << minute;
        }
    }
}

TEST(FaceGeometry, CentreIsHalfOfEachSideTruncated)
{
    const std::pair<int, int> sizes[] = {{143, 85}, {128, 114}, {100, 143}};
    for (const auto& [width, height] : sizes) {
        const FaceLine tip
            = LineAt(ComputeFaceDrawing(3, 0, 0, width, height, StepTenInsets()), HourTip);
        // The hour tip line starts at the centre; odd sides drop the half, so 143 gives 71 and 85
        // gives 42.
        EXPECT_EQ(tip.x1, width / 2) << width;
        EXPECT_EQ(tip.y1, height / 2) << height;
    }
}

TEST(FaceGeometry, StepTenInsetsAreTheBaseValues)
{
    EXPECT_EQ(StepTenInsets(), (HandInsets{40, 58, 80, 30, 27, 20, 85}));
}

TEST(FaceGeometry, StoredColoursKeepRedInTheLowestByte)
{
    EXPECT_EQ(ColourFromStored(kShadowColour), QColor(128, 128, 128));
    EXPECT_EQ(ColourFromStored(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColourFromStored(0x00FF00), QColor(0, 255, 0));
    EXPECT_EQ(ColourFromStored(0xFF0000), QColor(0, 0, 255));
    // Three different bytes show a swapped order that the grey and white cases would let through.
    EXPECT_EQ(ColourFromStored(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(ColourFromStored(0), QColor(0, 0, 0));
    EXPECT_EQ(ColourFromStored(16777215), QColor(255, 255, 255));
}

} // namespace
