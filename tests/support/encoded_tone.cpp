#include "encoded_tone.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

QStringList EncoderElements(ToneEncoding encoding)
{
    switch (encoding) {
    case ToneEncoding::Mp3:
        return {QStringLiteral("lamemp3enc")};
    case ToneEncoding::Wma:
        return {QStringLiteral("avenc_wmav2"), QStringLiteral("!"), QStringLiteral("avmux_asf")};
    }
    return {};
}

} // namespace

bool EncodeTone(const QString& wavPath, ToneEncoding encoding, const QString& outPath,
                QString* error)
{
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (launcher.isEmpty()) {
        *error = QStringLiteral("gst-launch-1.0 is not installed (gstreamer1.0-tools)");
        return false;
    }
    QStringList arguments{QStringLiteral("-q"),
                          QStringLiteral("filesrc"),
                          QStringLiteral("location=") + wavPath,
                          QStringLiteral("!"),
                          QStringLiteral("wavparse"),
                          QStringLiteral("!"),
                          QStringLiteral("audioconvert"),
                          QStringLiteral("!"),
                          QStringLiteral("audioresample"),
                          QStringLiteral("!")};
    arguments << EncoderElements(encoding);
    arguments << QStringLiteral("!") << QStringLiteral("filesink")
              << QStringLiteral("location=") + outPath;

    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::MergedChannels);
    encoder.start(launcher, arguments);
    if (!encoder.waitForFinished(60000)) {
        encoder.kill();
        encoder.waitForFinished();
        *error = QStringLiteral("gst-launch-1.0 did not finish: ") + arguments.join(u' ');
        return false;
    }
    if (encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0
        || QFileInfo(outPath).size() == 0) {
        *error = QStringLiteral("gst-launch-1.0 %1 failed: %2")
                     .arg(arguments.join(u' '), QString::fromLocal8Bit(encoder.readAll()));
        return false;
    }
    return true;
}
