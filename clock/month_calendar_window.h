#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;

// "公历月历": a Gregorian month calendar opened at today; nothing is stored.
class MonthCalendarWindow : public QDialog {
    Q_OBJECT
public:
    explicit MonthCalendarWindow(const QDate& today);

    QCalendarWidget& calendar() { return *calendar_; }

private:
    QCalendarWidget* calendar_;
};
