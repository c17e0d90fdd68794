// The cost of one tick's face: the hand geometry, and the geometry painted over a
// 143-pixel skin into an image.
#include "face_painter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

const HandColours kColours{QColor(0, 0, 0), QColor(0, 0, 128), QColor(220, 0, 0)};

QPixmap PlainSkin()
{
    QImage image(143, 143, QImage::Format_ARGB32);
    image.fill(QColor(230, 225, 200));
    return QPixmap::fromImage(image);
}

// Walks through the day so that each iteration draws a different time.
void NextSecond(int& hour, int& minute, int& second)
{
    if (++second < 60)
        return;
    second = 0;
    if (++minute < 60)
        return;
    minute = 0;
    hour = (hour + 1) % 24;
}

void BM_ComputeFaceDrawing(benchmark::State& state)
{
    int hour = 0, minute = 0, second = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ComputeFaceDrawing(hour, minute, second, 143, 143, StepTenInsets()));
        NextSecond(hour, minute, second);
    }
}
BENCHMARK(BM_ComputeFaceDrawing);

void BM_ComputeAndPaintFace(benchmark::State& state)
{
    const QPixmap skin = PlainSkin();
    QImage canvas(143, 143, QImage::Format_RGB32);
    QColor canvasBrush(Qt::white);
    int hour = 0, minute = 0, second = 0;
    for (auto _ : state) {
        QPainter painter(&canvas);
        PaintFace(painter, skin,
                  ComputeFaceDrawing(hour, minute, second, 143, 143, StepTenInsets()), kColours,
                  canvasBrush);
        painter.end();
        canvasBrush = kColours.second;
        benchmark::DoNotOptimize(canvas.constBits());
        NextSecond(hour, minute, second);
    }
}
BENCHMARK(BM_ComputeAndPaintFace);

} // namespace

int main(int argc, char** argv)
{
    // Pixmaps need a GUI application; no screen is needed to paint into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
