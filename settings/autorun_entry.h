#pragma once

#include <QString>

#include <memory>

// The entries the desktop starts when the user logs on, each known by its name.
class AutorunEntries {
public:
    virtual ~AutorunEntries() = default;
    // Registers the program under the name, replacing an entry of that name.
    virtual void SetAutorunEntry(const QString& name, const QString& program) = 0;
    // Removes the entry of that name; none there is no fault.
    virtual void RemoveAutorunEntry(const QString& name) = 0;
};

// This user's own start-up entries: on Windows the Run key of the current user, elsewhere
// an XDG autostart desktop entry in $XDG_CONFIG_HOME/autostart (~/.config/autostart when
// that is unset), named for the entry.
std::shared_ptr<AutorunEntries> MakeUserAutorunEntries();

// The folder of the XDG autostart entries, as the environment says now.
QString XdgAutostartFolder();

// A desktop entry's Exec value that starts the program alone: the path quoted as one
// argument, its " ` $ and \ escaped inside the quotes, % doubled, then the whole written
// as a desktop-entry string (\ doubled, control characters as \n \t \r).
QString DesktopEntryExecValue(const QString& program);

// The desktop entry of an autostart program, as UTF-8 text.
QByteArray AutostartDesktopEntry(const QString& name, const QString& program);
