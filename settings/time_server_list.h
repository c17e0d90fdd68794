#pragma once

#include <QStringList>

// Public time servers that answer the Daytime protocol on TCP port 13 in the NIST layout:
// an address first, then host names. The picker shows the second entry at first.
const QStringList& TimeServerList();
