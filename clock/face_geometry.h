#pragma once

#include <QColor>

#include <variant>
#include <vector>

// Where the hands of the analog face lie at a given time, as a list of drawing
// operations. Computing this apart from any painter keeps every pixel of the face
// checkable, and keeps the painter a plain loop over the list.

// The hand insets the clock loads from the settings record: pixels counted from the
// face's edge toward the centre along a hand (an inset beyond half the face gives a
// point behind the centre).
struct HandInsets {
    int hourTip; // 时针长1
    int hourThick; // 时针长2: where the thick part of both hands begins
    int hourBack; // 时针长4: the back point of both hands
    int minuteTip; // 分针长1
    int minute2; // 分针长2: loaded with the others, drawn with nothing
    int secondTip; // 秒针长1
    int secondBack; // 秒针长2

    bool operator==(const HandInsets&) const = default;
};

// The insets of the largest face (143 pixels): the settings program's base values.
HandInsets StepTenInsets();

// Which colour a pen or brush takes; the painter maps each role to a real colour.
enum class ColourRole {
    HourHand,
    MinuteHand,
    SecondHand,
    Shadow, // the second hand's shadow, kShadowColour
    CanvasBrush, // whatever brush the canvas holds when the operation runs
};

// A colour as the settings record stores it (a Windows colour value): red in the
// lowest byte, green in the second, blue in the third; higher bits are ignored.
QColor ColourFromStored(int value);

// The stored value of the shadow colour: red, green and blue 128 each.
inline constexpr int kShadowColour = 8421504;

struct FaceLine {
    int x1, y1, x2, y2;
    int penWidth;
    ColourRole colour;

    bool operator==(const FaceLine&) const = default;
};

// An ellipse in its bounding rectangle, outlined with the pen and filled with the brush.
struct FaceEllipse {
    int left, top, right, bottom;
    int penWidth;
    ColourRole pen;
    ColourRole brush;

    bool operator==(const FaceEllipse&) const = default;
};

using FaceOperation = std::variant<FaceLine, FaceEllipse>;

// One tick's hands, in the order they are drawn: later operations cover earlier ones.
struct FaceDrawing {
    int faceWidth = 0;
    int faceHeight = 0;
    std::vector<FaceOperation> operations;

    bool operator==(const FaceDrawing&) const = default;
};

// The hour hand's angle in steps of 3 degrees from 3 o'clock: it moves every 6 minutes,
// and hours 13 … 23 count as 1 … 11.
int HourSteps(int hour, int minute);
// The minute hand's angle in steps of 0.6 degrees: it moves every 6 seconds.
int MinuteSteps(int minute, int second);
// The second hand's angle in degrees.
int SecondSteps(int second);

// Ten lines and two ellipses: the hour hand (tip, back, thick part), the minute hand
// (tip, back, large centre dot, thick part), the second hand (shadow and line for the
// tip, then for the back) and the small centre dot.
FaceDrawing ComputeFaceDrawing(int hour, int minute, int second, int faceWidth, int faceHeight,
                               const HandInsets& insets);
