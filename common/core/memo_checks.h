#pragma once

#include "message_kinds.h"
#include "record_file.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The checks the three memo editors make before they store a memo, and the messages
// the two editors of an existing memo share. The caller shows the box and, on a
// failed check, ends its action with nothing written.

enum class MemoEditor {
    Add, // 添加 on the memo tab
    DetailEdit, // 修改 in the settings program's memo detail window
    ReminderEdit // 修改 in the memo reminder's edit window
};

struct MemoMessage {
    QString text;
    MessageBoxKind kind;
};
using MemoCheckFailure = MemoMessage;

struct MemoCheckInput {
    // The add only: the 序号 box's text, and whether a record already holds that text
    // (IsMemoNumberTaken).
    QString number;
    bool numberTaken = false;
    // As typed or chosen; the add's combo boxes read "时" and "分" before a choice.
    QString hour;
    QString minute;
    bool everyDay = false;
    // The date box's value, with whatever time of day it carries.
    QDateTime date;
    QDateTime now;
};

// Which of the checks to run. The add removes the records with an empty 序号 between
// the number check and the others, so it runs them in two steps.
enum class MemoCheckSet {
    All,
    NumberOnly, // check 1: number empty or taken, time not set (the add only)
    AfterNumber // checks 2 to 5: hour and minute ranges, date and hour not past
};

// The first check of the set that refuses the memo in this editor, or none.
std::optional<MemoCheckFailure> CheckMemo(MemoEditor editor, const MemoCheckInput& input,
                                          MemoCheckSet set = MemoCheckSet::All);

inline const MemoMessage kMemoSaved{QStringLiteral("备忘信息修改成功！"),
                                    MessageBoxKind::Information};
inline const MemoMessage kMemoNotSaved{QStringLiteral("备忘信息修改失败！"), MessageBoxKind::Stop};
inline const MemoMessage kMemoDeleteQuestion{QStringLiteral("你确定要删除这条信息吗？"),
                                             MessageBoxKind::YesNoQuestion};
// The user said Yes, but the file refused the deletion (another program held it too long,
// or it cannot be written): the memo stays, and the editor stays open.
inline const MemoMessage kMemoNotDeleted{QStringLiteral("备忘信息删除失败！"),
                                         MessageBoxKind::Stop};
// What a memo write the file refused says was not saved (StoreWriteFailureText).
inline const QString kMemoNotSavedWhat{QStringLiteral("备忘信息")};
// The memo an editor holds was deleted meanwhile by another program; nothing is changed.
inline const MemoMessage kMemoGone{QStringLiteral("这条备忘信息已被删除，不能再修改或删除！"),
                                   MessageBoxKind::Information};

// After an edit: whether the current record's 记事时, 记事分 and 记事内容 are texts
// equal to the boxes' texts they were written from.
bool MemoReadsBack(const RecordFile& memos, const QString& hour, const QString& minute,
                   const QString& text);
// kMemoSaved when the edit reads back, otherwise kMemoNotSaved.
const MemoMessage& MemoSaveMessage(const RecordFile& memos, const QString& hour,
                                   const QString& minute, const QString& text);
