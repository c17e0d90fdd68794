// zorvane_sound FILE: plays one of the suite's WAV files to its end and exits. The
// programs start it for each sound, so the audio libraries, their threads and buffers
// live only as long as the sound does and never stay in a program that runs all day.
#include "pulse_playback.h"
#include "sound_file.h"

#include <QLoggingCategory>
#include <QString>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSound, "zorvane.sound")

int main(int argc, char** argv)
{
    // The sound belongs to the program that started it and ends with it, however it ends
    // (SIGKILL: neither a blocked nor an ignored signal the program passed on stops it).
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1)
        return 0;
    if (argc != 2) {
        qCWarning(lcSound, "usage: zorvane_sound FILE");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QString error;
    const std::optional<PcmSound> sound = ReadSoundFile(path, &error);
    if (!sound) {
        qCWarning(lcSound, "cannot play %ls: %ls", qUtf16Printable(path), qUtf16Printable(error));
        return 1;
    }
    // Without a sound server the sound is left out, and the program goes on as after it.
    error = PlayThroughSoundServer(*sound);
    if (!error.isEmpty())
        qCWarning(lcSound, "no sound for %ls: %ls", qUtf16Printable(path), qUtf16Printable(error));
    return 0;
}
