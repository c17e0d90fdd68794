// The cost of drawing the lunar calendar's month: the month laid out (42 lunar dates
// and their texts); laid out and painted into the calendar's 365 × 262 area; and the
// whole widget, browsing buttons included, rendered after a browse. Each iteration
// takes the next month, 1900 to 2100 and round again.
#include "lunar_calendar_geometry.h"
#include "lunar_month_calendar.h"
#include "lunar_month_layout.h"
#include "lunar_month_painter.h"
#include "platform/services.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QDate kFirst(1900, 1, 15);
constexpr int kMonths = 201 * 12;

void BM_LayOutLunarMonth(benchmark::State& state)
{
    int month = 0;
    for (auto _ : state) {
        const QDate day = kFirst.addMonths(month);
        benchmark::DoNotOptimize(LayOutLunarMonth(day, day));
        month = (month + 1) % kMonths;
    }
}
BENCHMARK(BM_LayOutLunarMonth)->Unit(benchmark::kMicrosecond);

void BM_DrawLunarMonth(benchmark::State& state)
{
    QImage canvas(lunar_geometry::kCalendarSize, QImage::Format_ARGB32_Premultiplied);
    int month = 0;
    for (auto _ : state) {
        const QDate day = kFirst.addMonths(month);
        QPainter painter(&canvas);
        painter.setFont(QApplication::font());
        PaintLunarMonth(painter, LayOutLunarMonth(day, day));
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
        month = (month + 1) % kMonths;
    }
}
BENCHMARK(BM_DrawLunarMonth)->Unit(benchmark::kMicrosecond);

struct FixedTime final : TimeSource {
    QDateTime Now() const override { return QDateTime(QDate(2008, 2, 7), QTime(10, 0)); }
};

void BM_RenderCalendarAfterBrowsing(benchmark::State& state)
{
    const FixedTime time;
    LunarMonthCalendar calendar(time);
    calendar.setDate(kFirst);
    QImage canvas(lunar_geometry::kCalendarSize, QImage::Format_ARGB32_Premultiplied);
    int month = 0;
    for (auto _ : state) {
        calendar.showMonthsLater(month + 1 < kMonths ? 1 : 1 - kMonths);
        calendar.render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
        month = (month + 1) % kMonths;
    }
}
BENCHMARK(BM_RenderCalendarAfterBrowsing)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application; no screen is needed to paint into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
