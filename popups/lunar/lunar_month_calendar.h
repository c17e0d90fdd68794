#pragma once

#include "lunar_calendar_geometry.h"
#include "lunar_month_layout.h"

#include <QDate>
#include <QDateTime>
#include <QWidget>

class QToolButton;
class TimeSource;

// A month calendar with the lunar date of every day, on the suite's own lunar table.
// Its date decides the month shown and the day selected in it. The user browses it:
//   the buttons « ‹ › » in the heading: a year back, a month back, a month on, a year on;
//   the mouse wheel: a month a notch, a year a notch with Ctrl held;
//   Page Up / Page Down: a month, with Ctrl held a year;
//   the arrow keys: a day or a week; Home: today;
//   a click on a day selects it (a day of the next or last month shows that month).
// Browsing keeps the day of the month where the new month has it, else takes its last day.
class LunarMonthCalendar : public QWidget {
    Q_OBJECT
public:
    inline static const QDate kFirstDate{1, 1, 1};
    inline static const QDate kLastDate{9999, 12, 31};
    // The date a calendar shows until it is given one.
    inline static const QDate kDesignDate{2000, 1, 1};

    // Today, for its mark, comes from `time` at every look.
    explicit LunarMonthCalendar(const TimeSource& time, QWidget* parent = nullptr);

    QDate date() const { return date_; }
    // The date part decides; a date outside kFirstDate … kLastDate is not taken.
    void setDateTime(const QDateTime& dateTime);
    void setDate(const QDate& date);

    // What is shown now: the month of the date, today marked.
    const LunarMonthLayout& layout() const;

    QToolButton& button(lunar_geometry::BrowseButton which) const;

public slots:
    void showMonthsLater(int months);
    void showYearsLater(int years);

signals:
    void dateChanged(const QDate& date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* makeButton(lunar_geometry::BrowseButton which, const QString& text,
                            const QString& tip);

    const TimeSource& time_;
    QDate date_ = kDesignDate;
    int wheelAngle_ = 0; // the part of a notch not yet acted on, for fine wheels
    mutable LunarMonthLayout layout_;
    mutable QDate layoutDate_;
    mutable QDate layoutToday_;
    QToolButton* buttons_[4];
};
