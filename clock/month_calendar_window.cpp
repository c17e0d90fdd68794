/*
 * Wraps a Qt calendar widget in a window that keeps to the calendar's own size, with the given day
 * selected and names in Chinese whatever the system language.
 */
#include "month_calendar_window.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

MonthCalendarWindow::MonthCalendarWindow(const QDate& today)
    : QDialog(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , calendar_(new QCalendarWidget(this))
{
    setWindowTitle(QStringLiteral("公历月历"));
    calendar_->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    calendar_->setSelectedDate(today);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(calendar_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
