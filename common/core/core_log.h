#pragma once

#include <QLoggingCategory>

// Why a store or an INI file could not be opened, read or written. Passwords are
// never part of a message.
Q_DECLARE_LOGGING_CATEGORY(lcCore)
