#include "bad_ini_bytes.h"

#include "gbk.h"
#include "zone_text.h"

#include <QStringEncoder>

QString GoodGmtText()
{
    return QStringLiteral("[xuanzeshiqu]\r\nshiquwenben=%1\r\nmorenshiqu=%2\r\n")
        .arg(ZoneList()[57], ZoneList()[14]);
}

QByteArray Utf16(const QString& text)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

QByteArray CutInACharacter(const QString& text)
{
    // The line's break, then the character's second byte.
    return ToGbk(text).chopped(3);
}

QByteArray TenMegabytes(const QString& text)
{
    QByteArray bytes = ToGbk(text);
    while (bytes.size() < 10 * 1024 * 1024)
        bytes += "tianchong" + QByteArray::number(bytes.size()) + "=1234567890\r\n";
    return bytes;
}
