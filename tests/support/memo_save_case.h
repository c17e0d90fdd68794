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
