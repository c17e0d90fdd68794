// Numbers and their texts: every double (from its 64 raw bits, so infinities, NaNs and
// subnormals come too) is written as plain digits that read back as the same number to
// fifteen digits and are written again the same; every text reads as a finite number;
// making a number whole never overflows. The input is the double's bits, then a text.

#include "fuzz_support.h"
#include "values.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

void CheckWrittenNumber(double value)
{
    const QString text = ToText(value);
    FUZZ_CHECK(!text.isEmpty() && !text.contains(u'e') && !text.contains(u'n')
                   && !text.contains(u'i'),
               "ToText(%.17g) gave %s", value, Shown(text).constData());
    const double back = ToNumber(text);
    FUZZ_CHECK(std::isfinite(back), "ToText(%.17g) = %s reads as %.17g", value,
               Shown(text).constData(), back);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(back == 0.0, "ToText(%.17g) = %s, not 0", value, Shown(text).constData());
        return;
    }
    FUZZ_CHECK(std::fabs(back - value) <= std::fabs(value) * 1e-14,
               "ToText(%.17g) = %s reads back as %.17g", value, Shown(text).constData(), back);
    const QString again = ToText(back);
    FUZZ_CHECK(again == text, "ToText(%.17g) = %s, read back and written again %s", value,
               Shown(text).constData(), Shown(again).constData());
    FUZZ_CHECK(ToNumber(QVariant(value)) == value, "ToNumber(QVariant(%.17g))", value);
}

void CheckWhole(double value)
{
    const int whole = ToWhole(value);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(whole == 0, "ToWhole(%.17g) = %d", value, whole);
        return;
    }
    const double expected
        = std::clamp(std::trunc(value), static_cast<double>(std::numeric_limits<int>::min()),
                     static_cast<double>(std::numeric_limits<int>::max()));
    FUZZ_CHECK(whole == expected, "ToWhole(%.17g) = %d", value, whole);
}

void CheckReadText(const QString& text)
{
    const double number = ToNumber(text);
    FUZZ_CHECK(std::isfinite(number), "ToNumber(%s) = %.17g", Shown(text).constData(), number);
    const double stored = ToNumber(QVariant(text));
    FUZZ_CHECK(stored == number || (std::isnan(stored) && std::isnan(number)),
               "ToNumber(QVariant(%s)) = %.17g, ToNumber of the text %.17g",
               Shown(text).constData(), stored, number);
    CheckWrittenNumber(number);
    CheckWhole(number);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const double value = AnyDouble(input);
    CheckWrittenNumber(value);
    CheckWhole(value);
    CheckReadText(QString::fromStdString(input.ConsumeRemainingBytesAsString()));
    return 0;
}
