#pragma once

#include "system_clock_setter.h"

#include <QDateTime>
#include <QList>

// Records each setting asked for and answers as told, at once or when the test says.
class RecordingClockSetter final : public SystemClockSetter {
public:
    QList<QDateTime> settings;
    bool answer = true;
    // When set, answers wait until answerNow().
    bool holdAnswers = false;

    void SetComputerClock(const QDateTime& localTime, std::function<void(bool)> done) override
    {
        settings << localTime;
        if (holdAnswers)
            pending_ = std::move(done);
        else
            done(answer);
    }

    void answerNow()
    {
        if (auto done = std::exchange(pending_, nullptr))
            done(answer);
    }

private:
    std::function<void(bool)> pending_;
};
