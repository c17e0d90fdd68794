#pragma once

#include "record_file.h"
#include "run_directory.h"

#include <QList>
#include <QString>

// The memo file "\Data\bwjl.edb": one record per memo.
namespace MemoField {
inline const QString kNumber = QStringLiteral("序号");
inline const QString kDate = QStringLiteral("记事日期");
inline const QString kHour = QStringLiteral("记事时");
inline const QString kMinute = QStringLiteral("记事分");
inline const QString kText = QStringLiteral("记事内容");
inline const QString kEveryDay = QStringLiteral("每一天");
} // namespace MemoField

QList<FieldDeclaration> MemoFieldDeclarations();

// Opens "\Data\bwjl.edb" of the run directory with the memo password.
bool OpenMemoDatabase(RecordFile& file, const RunDirectory& runDirectory);
