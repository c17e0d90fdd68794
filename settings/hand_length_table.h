#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace zuruzo {

// One hand inset as the skin size window writes it: the field and the value with the
// type it is stored with.
struct HandLength {
    QString field;
    QVariant value;
};

// The eight hand insets for a size step 6 … 10, in the order they are written
// (时针长1 … 4, 分针长1, 2, 秒针长1, 2): at step 10 each field's base as an int, at
// steps 9 … 6 the base times 0.9 … 0.6 as a double, even where the product is whole.
// The products are the plain double products, so 85 at step 7 is the double just
// below 59.5, which the clock truncates to 59. Empty for any other step.
QList<HandLength> HandLengthTable(int step);

} // namespace zuruzo
