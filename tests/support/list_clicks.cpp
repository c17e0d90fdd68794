#include "list_clicks.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

void ClickListItem(QListWidget& list, const QString& title)
{
    const QList<QListWidgetItem*> found = list.findItems(title, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << title.toStdString();
    list.scrollToItem(found.first());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(found.first()).center());
}
