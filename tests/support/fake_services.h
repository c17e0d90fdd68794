#pragma once

#include "platform/services.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// Services that record what the code under test asked for and do nothing else.
class FakeServices {
public:
    struct Time final : TimeSource {
        QDateTime now = QDateTime(QDate(2008, 1, 5), QTime(10, 0, 0));
        QDateTime Now() const override { return now; }
    };
    struct Programs final : ProgramStarter {
        QStringList started;
        // Called as each program starts, to look at the world at that moment.
        std::function<void(const QString&)> onStart;
        void RunProgram(const QString& path) override
        {
            started << path;
            if (onStart)
                onStart(path);
        }
    };
    struct Sounds final : SoundPlayer {
        QStringList played;
        int stops = 0;
        void PlaySoundFile(const QString& path) override { played << path; }
        void StopSounds() override { ++stops; }
    };
    struct Shutdown final : ShutdownRequester {
        QList<ShutdownMode> requests;
        void RequestShutdown(ShutdownMode mode) override { requests << mode; }
    };
    struct Messages final : MessageBoxes {
        QList<QPair<QString, MessageBoxKind>> shown;
        bool answer = true;
        bool ShowMessageBox(QWidget*, const QString& text, MessageBoxKind kind) override
        {
            shown.append({text, kind});
            return answer;
        }
    };
    struct Files final : FileOpener {
        QStringList opened;
        void OpenWithDefaultProgram(const QString& path) override { opened << path; }
    };

    Time time;
    Programs programs;
    Sounds sounds;
    Shutdown shutdown;
    Messages messages;
    Files files;
    Services services{time, programs, sounds, shutdown, messages, files};

    // These services, but with programs started for real.
    Services startingProgramsWith(ProgramStarter& realPrograms)
    {
        return Services{time, realPrograms, sounds, shutdown, messages, files};
    }
};
