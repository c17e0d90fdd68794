#pragma once

#include "platform/services.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QPushButton;
class SettingsModel;

// "定时关机": the time and mode of the timed shutdown, and whether it is armed.
// "确定[&Y]" stores the four fields together; Esc stores nothing.
class ShutdownTimerWindow : public QDialog {
    Q_OBJECT
public:
    ShutdownTimerWindow(SettingsModel& settings, Services& services, QWidget* parent);

    QComboBox& hourBox() { return *hourBox_; }
    QComboBox& minuteBox() { return *minuteBox_; }
    QComboBox& modeBox() { return *modeBox_; }
    QCheckBox& armedBox() { return *armedBox_; }
    QPushButton& confirmButton() { return *confirmButton_; }

private:
    void OnShutdownWindowCreated();
    void OnShutdownConfirm();
    void showStoredText(QComboBox& box, const QString& text);
    QString chosenText(const QComboBox& box) const;

    SettingsModel& settings_;
    Services& services_;
    QComboBox* hourBox_;
    QComboBox* minuteBox_;
    QComboBox* modeBox_;
    QCheckBox* armedBox_;
    QPushButton* confirmButton_;
    // Stored texts that are no item of their box, kept for "确定[&Y]".
    QHash<const QComboBox*, QString> unshownTexts_;
};
