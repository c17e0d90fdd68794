#include "autorun_entry.h"

#include "platform/platform_log.h"
#include "saved_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

#ifdef Q_OS_WIN
// HKEY_CURRENT_USER\...\Run: a value per entry, its data the command line.
class RunKeyAutorunEntries final : public AutorunEntries {
public:
    void SetAutorunEntry(const QString& name, const QString& program) override
    {
        // Quoted, so that a path with blanks starts the program and not a prefix of it.
        runKey().setValue(name, u'"' + QDir::toNativeSeparators(program) + u'"');
    }
    void RemoveAutorunEntry(const QString& name) override { runKey().remove(name); }

private:
    static QSettings runKey()
    {
        return QSettings(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
            QSettings::NativeFormat);
    }
};
#else
// One file "<name>.desktop" per entry, so the name alone finds it again.
class XdgAutorunEntries final : public AutorunEntries {
public:
    void SetAutorunEntry(const QString& name, const QString& program) override
    {
        const QString folder = XdgAutostartFolder();
        if (!QDir().mkpath(folder)) {
            qCWarning(lcPlatform, "no autostart entry: %ls cannot be made",
                      qUtf16Printable(folder));
            return;
        }
        // An entry cut short by a full disk would start nothing, or the wrong command.
        if (QString cause;
            !SaveFileBytes(entryPath(name), AutostartDesktopEntry(name, program), &cause))
            qCWarning(lcPlatform, "no autostart entry %ls: %ls", qUtf16Printable(entryPath(name)),
                      qUtf16Printable(cause));
    }
    void RemoveAutorunEntry(const QString& name) override { QFile::remove(entryPath(name)); }

private:
    static QString entryPath(const QString& name)
    {
        return QDir(XdgAutostartFolder()).filePath(name + QStringLiteral(".desktop"));
    }
};
#endif

// Inside double quotes these four keep a special meaning unless escaped.
bool NeedsQuotedEscape(QChar c)
{
    return c == u'"' || c == u'`' || c == u'$' || c == u'\\';
}

QString QuotedArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (QChar c : argument) {
        if (NeedsQuotedEscape(c))
            quoted += u'\\';
        quoted += c;
        // A lone % would start a field code.
        if (c == u'%')
            quoted += u'%';
    }
    return quoted + u'"';
}

// The escapes of a desktop-entry string value.
QString StringValue(const QString& text)
{
    QString value;
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            value += QStringLiteral("\\\\");
            break;
        case u'\n':
            value += QStringLiteral("\\n");
            break;
        case u'\t':
            value += QStringLiteral("\\t");
            break;
        case u'\r':
            value += QStringLiteral("\\r");
            break;
        default:
            value += c;
        }
    }
    return value;
}

} // namespace

std::shared_ptr<AutorunEntries> MakeUserAutorunEntries()
{
#ifdef Q_OS_WIN
    return std::make_shared<RunKeyAutorunEntries>();
#else
    return std::make_shared<XdgAutorunEntries>();
#endif
}

QString XdgAutostartFolder()
{
    // An empty or relative XDG_CONFIG_HOME counts as unset.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(base).filePath(QStringLiteral("autostart"));
}

QString DesktopEntryExecValue(const QString& program)
{
    return StringValue(QuotedArgument(program));
}

QByteArray AutostartDesktopEntry(const QString& name, const QString& program)
{
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(StringValue(name), DesktopEntryExecValue(program));
    return text.toUtf8();
}
