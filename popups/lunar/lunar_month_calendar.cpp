#include "lunar_month_calendar.h"

#include "lunar_month_painter.h"
#include "platform/services.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

using namespace lunar_geometry;

namespace {

constexpr int kNotch = 120; // QWheelEvent's angle of one wheel step

const QString kHeadingButtonStyle = QStringLiteral(
    "QToolButton { color: white; background: transparent; border: 1px solid transparent;"
    " border-radius: 3px; }"
    "QToolButton:hover { background: rgba(255, 255, 255, 50); border-color: rgba(255, 255, 255, "
    "90); }"
    "QToolButton:pressed { background: rgba(0, 0, 0, 70); }"
    "QToolButton:focus { border-color: rgba(255, 255, 255, 150); }");

} // namespace

LunarMonthCalendar::LunarMonthCalendar(const TimeSource& time, QWidget* parent)
    : QWidget(parent)
    , time_(time)
    , buttons_{makeButton(BrowseButton::YearBack, QStringLiteral("«"), QStringLiteral("上一年")),
               makeButton(BrowseButton::MonthBack, QStringLiteral("‹"), QStringLiteral("上个月")),
               makeButton(BrowseButton::MonthOn, QStringLiteral("›"), QStringLiteral("下个月")),
               makeButton(BrowseButton::YearOn, QStringLiteral("»"), QStringLiteral("下一年"))}
{
    setFixedSize(kCalendarSize);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(buttons_[0], &QToolButton::clicked, this, [this] { showYearsLater(-1); });
    connect(buttons_[1], &QToolButton::clicked, this, [this] { showMonthsLater(-1); });
    connect(buttons_[2], &QToolButton::clicked, this, [this] { showMonthsLater(1); });
    connect(buttons_[3], &QToolButton::clicked, this, [this] { showYearsLater(1); });
}

QToolButton* LunarMonthCalendar::makeButton(BrowseButton which, const QString& text,
                                            const QString& tip)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    // The keys stay with the calendar.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(ButtonRect(which));
    // White on the red heading in every state: the style's own hover and press panels are
    // light and would swallow the arrow, so the heading shows through, lighter under the
    // mouse and darker while held.
    button->setStyleSheet(kHeadingButtonStyle);
    QFont font = button->font();
    font.setPixelSize(18);
    font.setBold(true);
    button->setFont(font);
    return button;
}

QToolButton& LunarMonthCalendar::button(BrowseButton which) const
{
    return *buttons_[static_cast<int>(which)];
}

void LunarMonthCalendar::setDateTime(const QDateTime& dateTime)
{
    setDate(dateTime.date());
}

void LunarMonthCalendar::setDate(const QDate& date)
{
    if (!date.isValid() || date < kFirstDate || date > kLastDate || date == date_)
        return;
    date_ = date;
    update();
    emit dateChanged(date_);
}

const LunarMonthLayout& LunarMonthCalendar::layout() const
{
    // Laid out again only when the date or today moved: a repaint reuses the month.
    const QDate today = time_.Now().date();
    if (layoutDate_ != date_ || layoutToday_ != today) {
        layout_ = LayOutLunarMonth(date_, today);
        layoutDate_ = date_;
        layoutToday_ = today;
    }
    return layout_;
}

void LunarMonthCalendar::showMonthsLater(int months)
{
    setDate(date_.addMonths(months));
}

void LunarMonthCalendar::showYearsLater(int years)
{
    setDate(date_.addYears(years));
}

void LunarMonthCalendar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintLunarMonth(painter, layout());
}

void LunarMonthCalendar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (const std::optional<int> cell = CellAt(event->position().toPoint()))
        setDate(layout().cells[static_cast<size_t>(*cell)].date);
}

void LunarMonthCalendar::wheelEvent(QWheelEvent* event)
{
    // Turning the wheel away from the user goes back in time, as scrolling up a list does.
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / kNotch;
    wheelAngle_ -= notches * kNotch;
    if (notches != 0) {
        if (event->modifiers() & Qt::ControlModifier)
            showYearsLater(-notches);
        else
            showMonthsLater(-notches);
    }
    event->accept();
}

void LunarMonthCalendar::keyPressEvent(QKeyEvent* event)
{
    const bool years = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageUp:
        years ? showYearsLater(-1) : showMonthsLater(-1);
        break;
    case Qt::Key_PageDown:
        years ? showYearsLater(1) : showMonthsLater(1);
        break;
    case Qt::Key_Left:
        setDate(date_.addDays(-1));
        break;
    case Qt::Key_Right:
        setDate(date_.addDays(1));
        break;
    case Qt::Key_Up:
        setDate(date_.addDays(-7));
        break;
    case Qt::Key_Down:
        setDate(date_.addDays(7));
        break;
    case Qt::Key_Home:
        setDate(time_.Now().date());
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
