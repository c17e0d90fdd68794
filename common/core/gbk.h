#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

// GBK (code page 936) at the file boundary, and wherever a text is counted in bytes.
// Characters GBK cannot hold are written in GB18030, which keeps every GBK sequence.
QByteArray ToGbk(const QString& text);
QString FromGbk(const QByteArray& bytes);

// Decodes many texts with one pair of converters, as a file's lines: making a converter
// costs far more than decoding a line.
class GbkDecoder {
public:
    GbkDecoder();
    QString decode(const QByteArray& bytes);

private:
    QStringDecoder gbk_;
    QStringDecoder gb18030_;
};

// Bytes start..start+length-1 of a text's GBK form (positions from 1), as a text.
// A cut through a double-byte character is left out rather than half kept.
QString GbkMid(const QString& text, int start, int length);
