// The smallest analog clock Qt can show: the yardstick the idle-cost benchmark holds
// the real clock against. One window, one repaint a second, a circle and three hands.
#include <QApplication>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kFaceSize = 143;

class MinimalClock : public QWidget {
public:
    MinimalClock()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setWindowTitle(QStringLiteral("minimal clock"));
        setGeometry(600, 20, kFaceSize, kFaceSize);
        connect(&timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        timer_.start(1000);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QTime now = QTime::currentTime();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        painter.translate(width() / 2.0, height() / 2.0);
        const double radius = kFaceSize / 2.0 - 2.0;
        painter.setPen(QPen(Qt::black, 2.0));
        painter.drawEllipse(QPointF(0.0, 0.0), radius, radius);

        const double minutes = now.minute() + now.second() / 60.0;
        const double hours = now.hour() % 12 + minutes / 60.0;
        DrawHand(painter, hours * 30.0, radius * 0.5, 4.0);
        DrawHand(painter, minutes * 6.0, radius * 0.75, 3.0);
        DrawHand(painter, now.second() * 6.0, radius * 0.9, 1.0);
    }

private:
    // degrees: clockwise from twelve o'clock.
    static void DrawHand(QPainter& painter, double degrees, double length, double width)
    {
        painter.save();
        painter.rotate(degrees);
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0.0, 0.0), QPointF(0.0, -length));
        painter.restore();
    }

    QTimer timer_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    MinimalClock clock;
    clock.show();
    return application.exec();
}
