#pragma once

#include <QHash>
#include <QString>

// Windows-style INI files, GBK on disk. Every read goes to the file afresh and every
// write goes through at once, so programs sharing a file see each other's keys.
//
// A write holds a lock file across its read-modify-write and replaces the file
// atomically, so a concurrent reader always sees a whole file and two writers never
// drop each other's keys.

// Larger files are refused by readers and writers alike, and left untouched.
inline constexpr qint64 kMaxIniFileBytes = 1024 * 1024;

// The text of the key; the empty text when the file, the section or the key is missing
// (or the file cannot be read, or is larger than kMaxIniFileBytes).
QString ReadIni(const QString& file, const QString& section, const QString& key);

// Sets the key, creating the file and the section as needed. False, and logged with the
// reason, if it could not, or if a read would not give the value back under the same
// section and key: a name or value with blanks at an end or a line break, a key with '='
// or starting with ';' or '[', a section with ']', an empty name, or a character the file
// cannot hold as it is.
bool WriteIni(const QString& file, const QString& section, const QString& key,
              const QString& value);

// Every key of one section with its text, as ReadIni would give each, read from the
// given bytes of a whole file. Each key is given as FoldedIniName gives it.
QHash<QString, QString> ParseIniSection(const QByteArray& bytes, const QString& section);

// The form under which section and key names are compared, without regard to case: each
// character folded on its own, so that the form is as long as the name (a lower-casing
// would make U+0130 two characters, which no longer compare equal to it). Two names are
// one name when their forms are equal.
QString FoldedIniName(const QString& name);
