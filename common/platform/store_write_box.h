#pragma once

#include "record_file.h"

#include <QString>

class MessageBoxes;
class QWidget;

// Says in one stop box that the change `what` names (e.g. "设置") was not saved, and why.
// A store that never opened was said when it failed to open, so it gets no further box.
// Answers whether a box was shown.
bool SayNotSaved(MessageBoxes& messages, QWidget* parent, const QString& what,
                 WriteFailure failure);
