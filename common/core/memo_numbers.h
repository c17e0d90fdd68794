#pragma once

#include "record_file.h"

#include <QString>

// The memo numbers (序号) of the memo file. Both searches start at the first record and
// leave the current record wherever the search ended.

// The number for a new memo: "0" + the smallest whole i >= 1 that no record's 序号 names
// by its numeric value ("01" … "09", "010", "011"), so gaps left by deletions fill first.
// A 序号 that is empty or no number names nothing.
QString NextMemoNumber(RecordFile& memos);

// True when a record's 序号, read as text, is exactly this text.
bool IsMemoNumberTaken(RecordFile& memos, const QString& number);

// Makes current the first record whose 序号, read as any type and made a number, names
// the number of this text (within 1e-7); false, with no current record, when none does.
bool FindMemoByNumber(RecordFile& memos, const QString& number);
