#pragma once

#include <QString>

// Writes the pictures and sounds that ship in a run directory:
//   Skin/<face>.png        the clock faces (skins.h)
//   sound/bs00.wav … bs23.wav   the hourly chimes
//   music/<tune>.wav       the ringtones
//   sound/农历.wav         the lunar calendar's background music
//   sound/Tavik.wav        the memo reminder's tune
//   time.ico               the tray icon
// Files of those names are replaced: they hold no user data. False, with the reason
// in *error, when a folder or a file cannot be written.
bool WriteShippedMedia(const QString& runDirectory, QString* error);
