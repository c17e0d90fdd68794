#include "gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

// The length of the character at a position: a surrogate pair is one character.
qsizetype CharacterLength(QStringView text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                               : 1;
}

// Each character in the bytes it is written in: GBK, or GB18030 for a character GBK has no
// code for (GB18030 keeps every GBK sequence and holds the rest of Unicode in four bytes).
// Writing and counting both go through here, so a text's bytes are the sum of its
// characters' bytes.
class CharacterEncoder {
public:
    QByteArray encode(QStringView character)
    {
        // Half a surrogate pair is no character at all: written as the replacement
        // character, which is what a reader shows for bytes it cannot read.
        if (character.size() == 1 && character[0].isSurrogate())
            character = QStringView(&kReplacement, 1);
        bool clean = false;
        QByteArray bytes = gbk_.convert<QByteArray>(character, &clean);
        return clean ? bytes : gb18030_.convert<QByteArray>(character);
    }

private:
    static constexpr QChar kReplacement{QChar::ReplacementCharacter};
    CheckedConverter<QStringEncoder> gbk_{"GBK"};
    CheckedConverter<QStringEncoder> gb18030_{"GB18030"};
};

// A GB18030 four-byte sequence: lead, digit, lead, digit. GBK's own sequences are one or
// two bytes and never have a digit second.
bool IsFourByteSequence(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const auto lead = [](unsigned char b) { return b >= 0x81 && b <= 0xFE; };
    const auto digit = [](unsigned char b) { return b >= 0x30 && b <= 0x39; };
    return at + 3 < bytes.size() && lead(byte(at)) && digit(byte(at + 1)) && lead(byte(at + 2))
        && digit(byte(at + 3));
}

} // namespace

QByteArray ToGbk(const QString& text)
{
    bool clean = false;
    const QByteArray bytes
        = CheckedConverter<QStringEncoder>("GBK").convert<QByteArray>(text, &clean);
    if (clean)
        return bytes; // GBK is stateless: the same bytes as character by character
    CharacterEncoder encoder;
    QByteArray mixed;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = CharacterLength(text, i);
        mixed += encoder.encode(QStringView(text).sliced(i, length));
        i += length;
    }
    return mixed;
}

QString GbkDecoder::decode(const QByteArray& bytes)
{
    bool clean = false;
    QString text = gbk_.convert<QString>(bytes, &clean);
    if (clean)
        return text;
    // Mixed, as ToGbk writes: the four-byte sequences are GB18030, everything between them
    // GBK. Decoding it all as GB18030 would misread the GBK codes the two map apart.
    text.clear();
    qsizetype gbkRun = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        if (!IsFourByteSequence(bytes, i)) {
            const auto lead = static_cast<unsigned char>(bytes[i]);
            i += lead >= 0x81 && lead <= 0xFE && i + 1 < bytes.size() ? 2 : 1;
            continue;
        }
        text += gbk_.convert<QString>(bytes.sliced(gbkRun, i - gbkRun));
        text += gb18030_.convert<QString>(bytes.sliced(i, 4));
        i += 4;
        gbkRun = i;
    }
    return text + gbk_.convert<QString>(bytes.sliced(gbkRun));
}

QString FromGbk(const QByteArray& bytes)
{
    return GbkDecoder().decode(bytes);
}

QString GbkMid(const QString& text, int start, int length)
{
    // Counted character by character in the bytes ToGbk writes each in, and cut as the
    // characters themselves: a double-byte (or four-byte) character is either in or out,
    // and the result's bytes never run past the length.
    // Positions are counted in 64 bits: start + length may lie beyond any int.
    const qint64 first = start;
    const qint64 last = first + std::max(length, 0) - 1;
    CharacterEncoder encoder;
    QString cut;
    qint64 position = 1;
    for (qsizetype i = 0; i < text.size() && position <= last;) {
        const qsizetype characterLength = CharacterLength(text, i);
        const QStringView character = QStringView(text).sliced(i, characterLength);
        const qint64 width = encoder.encode(character).size();
        if (position >= first && position + width - 1 <= last)
            cut += character;
        position += width;
        i += characterLength;
    }
    return cut;
}
