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

// The path of the memo file in a run directory.
QString MemoDatabasePath(const RunDirectory& runDirectory);
// Opens "\Data\bwjl.edb" of the run directory with the memo password.
bool OpenMemoDatabase(RecordFile& file, const RunDirectory& runDirectory);

// The list line of the current record: 序号 + " 、" + 记事日期 + 记事时 + "点" + 记事分
// + "分有备忘事项提醒。", e.g. "01 、2008年1月12日9点05分有备忘事项提醒。".
QString MemoListLine(const RecordFile& memos);

// Deletes the current memo: marks it and purges it alone, so that a mark another program
// set meanwhile stays its own. When the file refuses (busy past the wait, no write
// access), the mark is taken back where the file lets us and false comes back: the memo
// stays as the user sees it, and a second try starts afresh.
bool RemoveCurrentMemo(RecordFile& memos);
