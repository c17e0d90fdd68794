#pragma once

#include "run_directory.h"

#include <QString>

// The passwords of the two record files are settings of the programs, kept in
// "Data/passwords.ini" beside the stores (readable by the user alone), never part of the
// programs' logic. Each install has its own, made when its stores are made.
QString SettingsPassword(const RunDirectory& runDirectory);
QString MemoPassword(const RunDirectory& runDirectory);

// The path of the passwords file in a run directory.
QString StorePasswordsPath(const RunDirectory& runDirectory);

// Writes a new random password of six lowercase letters for "settings" or "memo" into the
// passwords file and returns it; the empty text if it could not be written.
QString MakeStorePassword(const RunDirectory& runDirectory, const QString& key);
