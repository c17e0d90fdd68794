#pragma once

#include "run_directory.h"

#include <QDateTime>
#include <QString>

// Adds an every-day memo at the time's hour and minute to the run directory's memo file,
// numbered as the settings program numbers them; false when the file refused it. Its
// reminder closes on its button, with no question after.
bool AddEveryDayMemo(const RunDirectory& run, const QDateTime& due, const QString& text);
