#pragma once

#include "run_directory.h"

#include <QByteArray>
#include <QString>

// The two record files as they ship, made in the run directory's Data folder (0700, the
// stores 0600) with the passwords of its "Data/passwords.ini" (0600). A store made where
// no password is set gets a new random one, so no two installs share a password. The
// settings file has its 35 fields and its one record of first-start values (the given skin on the
// face), and the memo file with its six fields and no memo. A file that exists already is left as
// it is: it holds the user's settings or memos.
bool MakeShippedStores(const RunDirectory& runDirectory, const QByteArray& skin, QString* error);
