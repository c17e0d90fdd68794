#pragma once

#include "message_kinds.h"

#include <QDate>
#include <QList>
#include <QString>

// One row of a table of edits made in a memo editor and the box that answers them.
struct MemoSaveCase {
    const char* name;
    QString hour;
    QString minute;
    QDate date;
    bool everyDay;
    QString message;
    MessageBoxKind kind;
};

// The edits both editors of an existing memo refuse, with the box of each.
inline QList<MemoSaveCase> RefusedMemoEdits()
{
    return {
        {"hour 24", "24", "0", QDate(2008, 1, 6), false, "[记事时]的时间值超出了范围，请重新输入！",
         MessageBoxKind::Stop},
        {"minute 60", "9", "60", QDate(2008, 1, 6), false,
         "[记事分]的时间值超出了范围，请重新输入！", MessageBoxKind::Stop},
        {"yesterday", "11", "0", QDate(2008, 1, 4), false,
         "提醒日期不能小于系统现行日期,请重新输入！", MessageBoxKind::Exclamation},
    };
}

// Memos as another program or an older version may have stored them: both editors load
// them whole, and "修改" without an edit writes every field back byte for byte.
struct StoredMemoTexts {
    const char* name;
    QString date;
    QString hour;
    QString minute;
    QString text;
    bool everyDay = false;
};

inline QList<StoredMemoTexts> MemosAnEditMustKeep()
{
    return {
        {"a three-digit hour", "2008年1月6日", "010", "30", "开会"},
        {"a fraction of an hour", "2008年1月6日", "7.5", "08", "开会"},
        {"padded texts", "2008年1月6日", "08", "08", "开会"},
        {"a padded date", "2008年01月06日", "9", "5", "开会"},
        {"line ends and blanks the box evens out", "2008年1月6日", "9", "5",
         QStringLiteral("第一行\r\n第二行\u00a0空格\u2029第三行")},
        {"every day", "每一天", "08", "5", "早操", true},
    };
}
