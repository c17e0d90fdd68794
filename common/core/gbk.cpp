#include "gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

// GB18030 keeps every GBK byte sequence as it is and holds the rest of Unicode in four
// bytes: a character GBK has no code for is written in it rather than lost as "?".
QByteArray WithGb18030Where(const QString& text)
{
    QStringEncoder gbk("GBK");
    QStringEncoder gb18030("GB18030");
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = QStringView(text).sliced(i, length);
        gbk.resetState();
        QByteArray encoded = gbk.encode(character);
        if (gbk.hasError()) {
            gb18030.resetState();
            encoded = gb18030.encode(character);
        }
        bytes += encoded;
        i += length;
    }
    return bytes;
}

} // namespace

QByteArray ToGbk(const QString& text)
{
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(text);
    return encoder.hasError() ? WithGb18030Where(text) : bytes;
}

GbkDecoder::GbkDecoder()
    : gbk_("GBK")
    , gb18030_("GB18030")
{
}

QString GbkDecoder::decode(const QByteArray& bytes)
{
    gbk_.resetState();
    const QString text = gbk_.decode(bytes);
    if (!gbk_.hasError())
        return text;
    // Four-byte sequences are characters written in GB18030 (see ToGbk).
    gb18030_.resetState();
    return gb18030_.decode(bytes);
}

QString FromGbk(const QByteArray& bytes)
{
    return GbkDecoder().decode(bytes);
}

QString GbkMid(const QString& text, int start, int length)
{
    const QByteArray bytes = ToGbk(text);
    QByteArray cut;
    // Walk whole characters so a double-byte (or four-byte) character is either in or out.
    // Positions are counted in 64 bits: start + length may lie beyond any int.
    const qint64 first = start;
    const qint64 last = first + std::max(length, 0) - 1;
    qint64 position = 1;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto byte = [&bytes](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
        qsizetype width = 1;
        if (byte(i) >= 0x81 && i + 1 < bytes.size())
            width = byte(i + 1) >= 0x30 && byte(i + 1) <= 0x39 && i + 3 < bytes.size() ? 4 : 2;
        if (position >= first && position + width - 1 <= last)
            cut.append(bytes.mid(i, width));
        position += width;
        i += width;
    }
    return FromGbk(cut);
}
