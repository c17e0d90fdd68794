#include "hand_length_table.h"

#include "settings_record.h"

#include <array>

namespace zuruzo {

namespace {

// The factor of each step below the largest, a double constant as written.
double StepFactor(int step)
{
    switch (step) {
    case 9:
        return 0.9;
    case 8:
        return 0.8;
    case 7:
        return 0.7;
    case 6:
        return 0.6;
    default:
        return 0.0;
    }
}

} // namespace

QList<HandLength> HandLengthTable(int step)
{
    using namespace SettingsField;
    if (step < 6 || step > 10)
        return {};
    // The record ships with the largest face's insets, so the shipped values are the bases.
    const std::array<const SettingKey<double>*, 8> fields{
        &kHourInset1,   &kHourInset2,   &kHourInset3,   &kHourInset4,
        &kMinuteInset1, &kMinuteInset2, &kSecondInset1, &kSecondInset2,
    };
    QList<HandLength> lengths;
    for (const SettingKey<double>* field : fields) {
        const int base = field->firstStart.toInt();
        lengths.append(
            {field->name, step == 10 ? QVariant(base) : QVariant(base * StepFactor(step))});
    }
    return lengths;
}

} // namespace zuruzo
