#pragma once

#include "autorun_entry.h"

#include <QMap>
#include <QString>

// The user's start-up entries as a map from name to program, so that no test writes into
// the desktop's own autostart folder.
class FakeAutorunEntries final : public AutorunEntries {
public:
    QMap<QString, QString> entries;
    void SetAutorunEntry(const QString& name, const QString& program) override
    {
        entries.insert(name, program);
    }
    void RemoveAutorunEntry(const QString& name) override { entries.remove(name); }
};
