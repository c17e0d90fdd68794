#pragma once

#include <QString>
#include <QVariant>

#include <string>

// A stored value with its type, a double to all its digits: "int 40", "double
// 46.400000000000006". Comparing these tells an int from a whole double and one double
// from the next, which comparing QVariants does not (QVariant(40) == QVariant(40.0)).
inline std::string TypedValue(const QVariant& value)
{
    const QString text = value.typeId() == QMetaType::Double
        ? QString::number(value.toDouble(), 'g', 17)
        : value.toString();
    return std::string(value.typeName() ? value.typeName() : "invalid") + " " + text.toStdString();
}
