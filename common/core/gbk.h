#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

// GBK (code page 936) at the file boundary, and wherever a text is counted in bytes.
// Characters GBK cannot hold are written in GB18030, which keeps every GBK sequence.
QByteArray ToGbk(const QString& text);
QString FromGbk(const QByteArray& bytes);

// A converter kept for reuse that tells whether each conversion went cleanly. Qt 6.4
// keeps a converter's error through resetState(), so after an error it is made anew, in
// place: a moved ICU converter stops reporting errors at all. Stateless, so nothing of
// one text (half a character at its end) is carried into the next.
template <typename Converter>
class CheckedConverter {
public:
    explicit CheckedConverter(const char* encoding)
        : encoding_(encoding)
    {
        converter_.emplace(encoding_, QStringConverter::Flag::Stateless);
    }
    Q_DISABLE_COPY_MOVE(CheckedConverter)

    template <typename Output, typename Input>
    Output convert(const Input& input, bool* clean = nullptr)
    {
        Output output = (*converter_)(input);
        const bool failed = converter_->hasError();
        if (failed)
            converter_.emplace(encoding_, QStringConverter::Flag::Stateless);
        if (clean)
            *clean = !failed;
        return output;
    }

private:
    const char* encoding_;
    std::optional<Converter> converter_;
};

// Decodes many texts with one pair of converters, as a file's lines: making a converter
// costs far more than decoding a line.
class GbkDecoder {
public:
    QString decode(const QByteArray& bytes);

private:
    CheckedConverter<QStringDecoder> gbk_{"GBK"};
    CheckedConverter<QStringDecoder> gb18030_{"GB18030"};
};

// Bytes start..start+length-1 of a text's GBK form (positions from 1, as ToGbk writes
// it), as a text. A cut through a double-byte or four-byte character leaves it out
// rather than half kept, so the result's GBK form is never longer than length.
QString GbkMid(const QString& text, int start, int length);
