#include "gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray ToGbk(const QString& text)
{
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

QString FromGbk(const QByteArray& bytes)
{
    QStringDecoder decoder("GBK");
    return decoder.decode(bytes);
}

QString GbkMid(const QString& text, int start, int length)
{
    const QByteArray bytes = ToGbk(text);
    QByteArray cut;
    // Walk whole characters so a double-byte character is either in or out.
    int position = 1;
    for (qsizetype i = 0; i < bytes.size();) {
        const bool lead = static_cast<unsigned char>(bytes[i]) >= 0x81 && i + 1 < bytes.size();
        const int width = lead ? 2 : 1;
        const int last = position + width - 1;
        if (position >= start && last <= start + length - 1)
            cut.append(bytes.mid(i, width));
        position += width;
        i += width;
    }
    return FromGbk(cut);
}
