#include "face_geometry.h"

#include "settings_record.h"
#include "values.h"

#include <cmath>

namespace {

// Radians per step of each hand, written as the clock has always computed them: the
// constants are a little off exact multiples of pi, and some end points depend on
// that (at 03:00:00 the second hand's back point lies at x 70, not 71).
constexpr double kHourStepFactor = 9.4247779605;
constexpr double kMinuteStepFactor = 1.8849555920999999;
constexpr double kSecondStepFactor = 3.1415926535;
constexpr double kHalfTurnDegrees = 180;

// Half sizes of the large and small centre dots, and how far below its hand the
// second hand's shadow lies.
constexpr int kLargeDotRadius = 3;
constexpr int kSmallDotRadius = 2;
constexpr int kShadowOffset = 3;

constexpr int kThinPen = 1;
constexpr int kThickPen = 3;

struct Point {
    int x, y;
};

// The point of a hand at an angle and inset; truncated only once it is complete.
Point HandPoint(Point centre, double angle, int inset)
{
    return {ToWhole(centre.x + std::cos(angle) * (centre.x - inset)),
            ToWhole(centre.y + std::sin(angle) * (centre.y - inset))};
}

FaceLine Line(Point from, Point to, int penWidth, ColourRole colour)
{
    return {from.x, from.y, to.x, to.y, penWidth, colour};
}

FaceEllipse CentreDot(Point centre, int radius, ColourRole pen, ColourRole brush)
{
    return {centre.x - radius,
            centre.y - radius,
            centre.x + radius,
            centre.y + radius,
            kThinPen,
            pen,
            brush};
}

} // namespace

HandInsets StepTenInsets()
{
    using namespace SettingsField;
    const auto inset = [](const SettingKey<double>& key) { return key.firstStart.toInt(); };
    return {inset(kHourInset1),   inset(kHourInset2),   inset(kHourInset4),  inset(kMinuteInset1),
            inset(kMinuteInset2), inset(kSecondInset1), inset(kSecondInset2)};
}

QColor ColourFromStored(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int HourSteps(int hour, int minute)
{
    const int dialHour = hour > 12 ? hour - 12 : hour;
    return 10 * dialHour + minute / 6 - 30;
}

int MinuteSteps(int minute, int second)
{
    return 10 * (minute - 12) + second / 6 - 30;
}

int SecondSteps(int second)
{
    return 6 * (second - 15);
}

FaceDrawing ComputeFaceDrawing(int hour, int minute, int second, int faceWidth, int faceHeight,
                               const HandInsets& insets)
{
    const Point centre{faceWidth / 2, faceHeight / 2};
    FaceDrawing drawing{faceWidth, faceHeight, {}};
    auto& ops = drawing.operations;
    ops.reserve(12);

    const double hourAngle = HourSteps(hour, minute) * kHourStepFactor / kHalfTurnDegrees;
    const Point hourTip = HandPoint(centre, hourAngle, insets.hourTip);
    ops.push_back(Line(centre, hourTip, kThinPen, ColourRole::HourHand));
    ops.push_back(Line(centre, HandPoint(centre, hourAngle, insets.hourBack), kThinPen,
                       ColourRole::HourHand));
    ops.push_back(Line(HandPoint(centre, hourAngle, insets.hourThick), hourTip, kThickPen,
                       ColourRole::HourHand));

    // The minute hand shares the hour hand's back point and start of the thick part,
    // so both hands look alike apart from their length.
    const double minuteAngle = MinuteSteps(minute, second) * kMinuteStepFactor / kHalfTurnDegrees;
    const Point minuteTip = HandPoint(centre, minuteAngle, insets.minuteTip);
    ops.push_back(Line(centre, minuteTip, kThinPen, ColourRole::MinuteHand));
    ops.push_back(Line(centre, HandPoint(centre, minuteAngle, insets.hourBack), kThinPen,
                       ColourRole::MinuteHand));
    ops.push_back(
        CentreDot(centre, kLargeDotRadius, ColourRole::MinuteHand, ColourRole::CanvasBrush));
    ops.push_back(Line(HandPoint(centre, minuteAngle, insets.hourThick), minuteTip, kThickPen,
                       ColourRole::MinuteHand));

    const double secondAngle = SecondSteps(second) * kSecondStepFactor / kHalfTurnDegrees;
    for (const int inset : {insets.secondTip, insets.secondBack}) {
        const Point end = HandPoint(centre, secondAngle, inset);
        ops.push_back(Line({centre.x, centre.y + kShadowOffset}, {end.x, end.y + kShadowOffset},
                           kThinPen, ColourRole::Shadow));
        ops.push_back(Line(centre, end, kThinPen, ColourRole::SecondHand));
    }
    ops.push_back(
        CentreDot(centre, kSmallDotRadius, ColourRole::SecondHand, ColourRole::SecondHand));
    return drawing;
}
