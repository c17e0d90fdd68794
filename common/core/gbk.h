#pragma once

#include <QByteArray>
#include <QString>

// GBK (code page 936) at the file boundary, and wherever a text is counted in bytes.
QByteArray ToGbk(const QString& text);
QString FromGbk(const QByteArray& bytes);

// Bytes start..start+length-1 of a text's GBK form (positions from 1), as a text.
// A cut through a double-byte character is left out rather than half kept.
QString GbkMid(const QString& text, int start, int length);
