#pragma once

#include <QDateTime>
#include <QString>

// The system time as the system tab shows it, every part unpadded: 2008-01-05 09:05:03
// reads "2008年1月5日  9:5:3" (two blanks after "日").
QString SystemTimeText(const QDateTime& now);
