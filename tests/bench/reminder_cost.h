#pragma once

#include <QString>

// Tavik around one reminder, on $DISPLAY: started through libfaketime 15 s before the
// minute of an every-day memo, read idle, with the reminder open 5 s, and 10 s and
// 30 s after its "我知道了" closed it. The programs come from programsFrom. Prints the
// readings; returns the program's exit status.
int RunReminderCost(const QString& programsFrom);
