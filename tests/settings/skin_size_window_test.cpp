// The five clock sizes: the tables of sizes and hand insets, and the skin size window that
// writes them as its slider moves.
#include "balloon_tip.h"
#include "fake_services.h"
#include "hand_length_table.h"
#include "settings_model.h"
#include "skin_picture_box.h"
#include "skin_size_table.h"
#include "skin_size_window.h"
#include "skins.h"
#include "temp_run_directory.h"
#include "typed_value.h"

#include <QFrame>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace SettingsField;
using zuruzo::HandLength;
using zuruzo::HandLengthTable;
using zuruzo::SkinSizeWindow;

namespace {

// One step as it must be stored: the size, the preview's place in its frame, and the
// eight insets (时针长1 … 4, 分针长1, 2, 秒针长1, 2) as the doubles of the products,
// ints at step 10.
struct Step {
    int step;
    int size;
    int place;
    std::array<double, 8> insets;
};

const Step kSteps[] = {
    {10, 143, 20, {40, 58, 56, 80, 30, 27, 20, 85}},
    {9, 128, 27, {36, 52.2, 50.4, 72, 27, 24.3, 18, 76.5}},
    {8, 114, 34, {32, 46.400000000000006, 44.800000000000004, 64, 24, 21.6, 16, 68}},
    {7, 100, 41, {28, 40.599999999999994, 39.199999999999996, 56, 21, 18.9, 14, 59.49999999999999}},
    {6, 85, 48, {24, 34.8, 33.6, 48, 18, 16.2, 12, 51}},
};

const std::array<QString, 8> kInsetFields{
    QStringLiteral("时针长1"), QStringLiteral("时针长2"), QStringLiteral("时针长3"),
    QStringLiteral("时针长4"), QStringLiteral("分针长1"), QStringLiteral("分针长2"),
    QStringLiteral("秒针长1"), QStringLiteral("秒针长2"),
};

// What a step stores, field by field with types: ints at the largest size, doubles below
// it even when whole.
std::vector<std::string> Expected(const Step& step)
{
    std::vector<std::string> lengths;
    for (size_t i = 0; i < kInsetFields.size(); ++i) {
        const double inset = step.insets[i];
        lengths.push_back(
            kInsetFields[i].toStdString() + " "
            + TypedValue(step.step == 10 ? QVariant(static_cast<int>(inset)) : QVariant(inset)));
    }
    return lengths;
}

std::vector<std::string> Typed(const QList<HandLength>& lengths)
{
    std::vector<std::string> typed;
    for (const HandLength& length : lengths)
        typed.push_back(length.field.toStdString() + " " + TypedValue(length.value));
    return typed;
}

} // namespace

TEST(SkinSizeTablesTest, EachStepHasItsSizePlaceAndInsets)
{
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.step);
        EXPECT_EQ(zuruzo::ClockSizeOfStep(step.step), step.size);
        EXPECT_EQ(zuruzo::PreviewPlaceOfStep(step.step), step.place);
        EXPECT_EQ(Typed(HandLengthTable(step.step)), Expected(step));
    }
    // The clock truncates what it loads: these are the insets it draws with.
    EXPECT_EQ(static_cast<int>(HandLengthTable(7).at(7).value.toDouble()), 59);
    EXPECT_EQ(static_cast<int>(HandLengthTable(7).at(1).value.toDouble()), 40);
    for (int outside : {0, 5, 11, -10}) {
        EXPECT_TRUE(HandLengthTable(outside).isEmpty()) << outside;
        EXPECT_EQ(zuruzo::PreviewPlaceOfStep(outside), -1) << outside;
    }
}

class SkinSizeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.openSettings(record));
        ASSERT_TRUE(settings.open(run.runDirectory()));
    }

    // Moves the slider with the arrow keys from where it stands to the step.
    static void MoveSliderTo(QSlider& slider, int step)
    {
        while (slider.value() != step) {
            const int before = slider.value();
            QTest::keyClick(&slider, step < before ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_NE(slider.value(), before) << "the slider does not move";
        }
    }

    void ExpectStored(const Step& step)
    {
        EXPECT_EQ(TypedValue(record.ReadField(kClockSize)), TypedValue(step.size));
        EXPECT_EQ(TypedValue(record.ReadField(kSizeStep)), TypedValue(step.step));
        EXPECT_EQ(Typed(StoredInsets()), Expected(step));
    }

    QList<HandLength> StoredInsets() const
    {
        QList<HandLength> stored;
        for (const QString& field : kInsetFields)
            stored.append({field, record.ReadField(field)});
        return stored;
    }

    TempRunDirectory run;
    FakeServices fake;
    SettingsModel settings;
    // A second handle on the file, as the clock has.
    RecordFile record;
    QByteArray skin = ShippedSkins().at(1).png;
};

TEST_F(SkinSizeWindowTest, EveryStepWritesItsSizeStepAndInsetsAndItsPreview)
{
    SkinSizeWindow window(settings, fake.messages, skin);
    window.show();
    EXPECT_EQ(window.windowTitle(), "皮肤高级设置");
    EXPECT_EQ(window.size(), QSize(267, 304));
    EXPECT_EQ(window.preview().picture(), skin);
    // Down to the smallest and back up to the largest, every step on the way.
    for (int step : {9, 8, 7, 6, 7, 8, 9, 10}) {
        const Step& expected = kSteps[10 - step];
        SCOPED_TRACE(step);
        MoveSliderTo(window.slider(), step);
        ExpectStored(expected);
        EXPECT_EQ(window.preview().geometry(),
                  QRect(expected.place, expected.place, expected.size, expected.size));
    }
}

// The clock takes new insets only when it sees a new size; at that moment the insets of
// the size must be in the file already.
TEST_F(SkinSizeWindowTest, TheSizeIsWrittenAfterTheStepAndInsetsOfIt)
{
    SkinSizeWindow window(settings, fake.messages, skin);
    window.show();
    std::vector<std::string> insetsSeenWithNewSize;
    std::string stepSeenWithNewSize;
    QObject::connect(&settings, &SettingsModel::changed, &window, [&](const QStringList& names) {
        if (!names.contains(kClockSize.name))
            return;
        insetsSeenWithNewSize = Typed(StoredInsets());
        stepSeenWithNewSize = TypedValue(record.ReadField(kSizeStep));
    });

    for (int step : {7, 6, 10}) {
        SCOPED_TRACE(step);
        MoveSliderTo(window.slider(), step);
        EXPECT_EQ(insetsSeenWithNewSize, Expected(kSteps[10 - step]));
        EXPECT_EQ(stepSeenWithNewSize, TypedValue(step));
    }
}

TEST_F(SkinSizeWindowTest, OpensAtTheStoredSizeWritingNothingAndShowsItsHint)
{
    struct Case {
        QVariant step;
        QVariant size;
        int slider;
        QRect preview;
    };
    const Case cases[] = {
        {8, 114, 8, QRect(34, 34, 114, 114)},
        {6, 85, 6, QRect(48, 48, 85, 85)},
        // A double step is truncated as every whole-number reader does.
        {9.7, 128, 9, QRect(27, 27, 128, 128)},
        // No step of the five: the stored size at the design place.
        {3, 100, 6, QRect(20, 20, 100, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.toString().toStdString());
        record.WriteField(kSizeStep, c.step);
        record.WriteField(kClockSize, c.size);
        const QHash<QString, QVariant> before = record.ReadRecord();

        SkinSizeWindow window(settings, fake.messages, skin);
        window.show();
        EXPECT_EQ(window.slider().value(), c.slider);
        EXPECT_EQ(window.preview().geometry(), c.preview);
        EXPECT_TRUE(window.balloonTip().isVisible());
        EXPECT_EQ(window.balloonTip().text(), "上下移动滑快调整钟表皮肤的大小");
        EXPECT_EQ(window.balloonTip().target(), &window.previewFrame());
        QTest::mouseClick(&window.okButton(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(record.ReadRecord(), before);
    }
}
