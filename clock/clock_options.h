#pragma once

#include <QHash>
#include <QObject>

// The clock's seven options.
enum class ClockOption {
    DigitalClock,
    KeepOnTop,
    HideClock,
    Embed,
    Chime,
    Alarm,
    Memo
};

// The live state of the options: the rest of the program reads it here, the menu
// shows it, and each change is stored by the clock as it is made. While the clock is
// embedded in the desktop, keep-on-top and hiding are not offered.
class ClockOptions : public QObject {
    Q_OBJECT
public:
    // The window design's states: the chime, the alarm and the memo reminder on.
    explicit ClockOptions(QObject* parent = nullptr);

    bool isOn(ClockOption option) const { return on_.value(option); }
    void set(ClockOption option, bool on);

    bool isOffered(ClockOption option) const { return !offeredNot_.value(option); }
    void setOffered(ClockOption option, bool offered);

signals:
    void changed(ClockOption option);

private:
    QHash<ClockOption, bool> on_;
    QHash<ClockOption, bool> offeredNot_;
};
