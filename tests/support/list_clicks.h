#pragma once

#include <QString>

class QListWidget;

// Clicks the one item of the list with that title, as a user does, after scrolling it into
// view; fails the test when no item or more than one has the title.
void ClickListItem(QListWidget& list, const QString& title);
