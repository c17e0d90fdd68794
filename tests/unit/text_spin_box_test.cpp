// The hour and minute box of the memo editors: a spinner press steps the whole number its
// text reads as, within the range, whatever the text holds.
#include "platform/text_spin_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QList>

namespace {

class TextSpinBoxProbe : public TextSpinBox {
public:
    using TextSpinBox::stepEnabled;
    using TextSpinBox::TextSpinBox;
};

TEST(TextSpinBoxTest, SpinnerPressStepsTheWholeNumberWithinTheRange)
{
    struct Case {
        const char* text;
        int steps;
        const char* stepped;
    };
    const QList<Case> cases = {
        {"5", 1, "6"},
        {"05", -1, "4"},
        {"23", 1, "23"},
        {"0", -1, "0"},
        {"", 1, "1"},
        {"点", 1, "1"},
        {"7.9", 1, "8"},
        {"-7.9", 1, "0"},
        {"1e300", 1, "23"},
        {"1e300", -1, "23"},
        {"-1e300", -1, "0"},
        {"-1e300", 1, "0"},
        {"99999999999", 1, "23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.steps);
        TextSpinBoxProbe box(0, 23);
        box.setText(QString::fromUtf8(c.text));
        box.stepBy(c.steps);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.stepped));
    }
}

TEST(TextSpinBoxTest, SpinnersEnabledTowardTheRange)
{
    TextSpinBoxProbe box(0, 59);
    box.setText(QStringLiteral("1e300"));
    EXPECT_EQ(box.stepEnabled(), QAbstractSpinBox::StepDownEnabled);
    box.setText(QStringLiteral("-1e300"));
    EXPECT_EQ(box.stepEnabled(), QAbstractSpinBox::StepUpEnabled);
    box.setText(QStringLiteral("30"));
    EXPECT_EQ(box.stepEnabled(),
              QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled);
}

TEST(TextSpinBoxTest, ATextSetByCodeIsTakenWholePastTheTypingLimit)
{
    TextSpinBoxProbe box(0, 23);
    box.setMaxLength(2);
    box.setText(QStringLiteral("010"));
    EXPECT_EQ(box.text(), QStringLiteral("010"));
    box.setText(QStringLiteral("7.5"));
    EXPECT_EQ(box.text(), QStringLiteral("7.5"));
}

} // namespace
