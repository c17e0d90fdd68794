// The main of every test program: a QApplication for the widgets under test, then
// GoogleTest. End-to-end tests find their Xvfb display through ZORVANE_XVFB_DIR.
#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const QByteArray xvfbDir = qgetenv("ZORVANE_XVFB_DIR");
    if (!xvfbDir.isEmpty()) {
        QFile display(QString::fromLocal8Bit(xvfbDir) + QStringLiteral("/display"));
        if (display.open(QIODevice::ReadOnly)) {
            qputenv("DISPLAY", display.readAll().trimmed());
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
    }
    // A test that needs a sound server starts its own (sound_server.h): nothing a test
    // starts may have PulseAudio's client library start one for the user.
    qputenv("PULSE_CLIENTCONFIG", ZORVANE_PULSE_CLIENT_CONFIG);
    // CTest lists the cases before running them, with no display at hand.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--gtest_list_tests") == 0)
            qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
