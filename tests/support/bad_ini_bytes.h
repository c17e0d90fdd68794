#pragma once

#include <QByteArray>
#include <QString>

// INI files that are not what the programs write, made from a good one.

// GMT.ini with the zones the programs read (a city and the local zone) and none that the
// clock writes; its last character, like every last character here, takes two bytes in GBK.
QString GoodGmtText();

QByteArray Utf16(const QString& text);
// The text in GBK, cut in its last character.
QByteArray CutInACharacter(const QString& text);
// Over the size cap: the text's keys first, then ten megabytes of others.
QByteArray TenMegabytes(const QString& text);
