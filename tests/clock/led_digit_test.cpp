// The seven-segment digit: which bars each character lights, and that the drawing
// lights those bars and no others.
#include "led_digit.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// "abcdefg" letters as segment bits, the way data sheets name the bars.
unsigned Bars(const char* letters)
{
    unsigned bits = 0;
    for (const char* letter = letters; *letter; ++letter)
        bits |= 1u << (*letter - 'a');
    return bits;
}

TEST(LedSegments, LightTheBarsOfEachDigit)
{
    const struct {
        char16_t character;
        const char* bars;
    } cases[] = {
        {u'0', "abcdef"}, {u'1', "bc"},     {u'2', "abdeg"}, {u'3', "abcdg"},   {u'4', "bcfg"},
        {u'5', "acdfg"},  {u'6', "acdefg"}, {u'7', "abc"},   {u'8', "abcdefg"}, {u'9', "abcdfg"},
        {u'-', "g"},      {u' ', ""},       {u':', ""},      {u'a', ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.character)));
        EXPECT_EQ(LedSegments(QChar(c.character)), Bars(c.bars));
    }
}

// The digit drawn white-on-black with its unlit bars invisible, as lit pixels.
QImage Lit(const QString& text, QSize size)
{
    LedDigitLabel digit;
    digit.resize(size);
    digit.setColours(Qt::white, Qt::transparent);
    SetLedText(digit, text);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    digit.render(&image);
    return image;
}

int LitPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) > 128;
    return count;
}

TEST(LedDigitLabel, DrawsTheBarsOfItsOneCharacterAtBothSizes)
{
    for (const QSize size : {QSize(16, 23), QSize(10, 15)}) {
        SCOPED_TRACE(size.width());
        const int w = size.width();
        const int h = size.height();
        const QRect whole(0, 0, w, h);
        const QRect leftHalf(0, 0, w / 2, h);
        // The middle of the digit, clear of the side bars.
        const QRect middleBand(w / 2 - 2, h / 2 - 1, 3, 3);
        const QRect topBand(0, 0, w, h / 8 + 1);

        EXPECT_EQ(LitPixels(Lit(QString(), size), whole), 0);
        EXPECT_EQ(LitPixels(Lit(QStringLiteral("1"), size), leftHalf), 0);
        EXPECT_GT(LitPixels(Lit(QStringLiteral("1"), size), whole), 0);
        // 8 is 0 with the middle bar.
        EXPECT_EQ(LitPixels(Lit(QStringLiteral("0"), size), middleBand), 0);
        EXPECT_GT(LitPixels(Lit(QStringLiteral("8"), size), middleBand), 0);
        EXPECT_GT(LitPixels(Lit(QStringLiteral("8"), size), whole),
                  LitPixels(Lit(QStringLiteral("0"), size), whole));
        EXPECT_GT(LitPixels(Lit(QStringLiteral("7"), size), topBand), 0);
        EXPECT_EQ(LitPixels(Lit(QStringLiteral("4"), size), topBand), 0);
        // One character is shown: the first of a longer text.
        EXPECT_EQ(Lit(QStringLiteral("12"), size), Lit(QStringLiteral("1"), size));
    }
}

TEST(LedDigitLabel, KeepsTheTextItWasGiven)
{
    LedDigitLabel digit;
    SetLedText(digit, QStringLiteral("7"));
    EXPECT_EQ(digit.text(), "7");
    SetLedText(digit, QString());
    EXPECT_EQ(digit.text(), "");
}

} // namespace
