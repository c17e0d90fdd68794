#pragma once

#include <QString>

class QCoreApplication;

// Qt draws a few texts itself: the buttons of message boxes and the file and colour
// dialogs. The suite speaks Chinese everywhere, so every program loads Qt's own Chinese
// translation at start whatever the system's locale. Without it (the translation
// package not installed) those texts stay English, and the log says so.

// From Qt's translations folder; true when loaded.
bool LoadQtChineseTexts(QCoreApplication& application);
// From the given folder; true when loaded.
bool LoadQtChineseTexts(QCoreApplication& application, const QString& folder);
