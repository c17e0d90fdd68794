#pragma once

#include "record_file.h"

#include <QHash>
#include <QString>

// Every memo of a memo file by its number (序号), with its fields in their declared order
// (number, date, hour, minute, every-day as "真"/"假", text) joined by "|".
QHash<QString, QString> StoredMemosByNumber(const RecordFile& memos);
