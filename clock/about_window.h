#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "关于多功能Zorvane": the version and what the program does.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow();

    // The web address from which this build of the program is offered.
    static inline const QString kProjectAddress = QStringLiteral("https://zorvane.example.org/");
    static QString Description();

    QPlainTextEdit& descriptionBox() { return *description_; }
    QPushButton& closeButton() { return *closeButton_; }

private:
    QPlainTextEdit* description_;
    QPushButton* closeButton_;
};
