#include "settings_model.h"

#include "core_log.h"

namespace {

// Values of both tables that differ: a field that went counts as changed too.
QStringList ChangedNames(const QHash<QString, QVariant>& before,
                         const QHash<QString, QVariant>& after)
{
    QStringList names;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto old = before.constFind(it.key());
        if (old == before.cend() || old->typeId() != it->typeId() || *old != *it)
            names << it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            names << it.key();
    return names;
}

} // namespace

SettingsModel::SettingsModel(QObject* parent)
    : QObject(parent)
{
}

bool SettingsModel::open(const RunDirectory& runDirectory)
{
    values_.clear();
    version_ = -1;
    path_ = SettingsDatabasePath(runDirectory);
    if (!OpenSettingsDatabase(file_, runDirectory)) {
        error_ = file_.lastError();
        qCWarning(lcCore, "settings file not opened: %ls", qUtf16Printable(error_));
        return false;
    }
    error_.clear();
    load();
    return true;
}

void SettingsModel::load()
{
    // The version is taken first: a write that lands between the two is seen again by
    // the next look, never lost.
    version_ = file_.DataVersion();
    values_ = file_.ReadRecord();
    ++recordReads_;
    if (values_.isEmpty())
        qCWarning(lcCore, "settings record not read: %ls", qUtf16Printable(file_.lastError()));
}

QString SettingsModel::openFailureText() const
{
    return StoreOpenFailureText(path_, file_.openFailure());
}

bool SettingsModel::refresh()
{
    if (!file_.isOpen() || file_.DataVersion() == version_)
        return false;
    const QHash<QString, QVariant> before = values_;
    load();
    const QStringList names = ChangedNames(before, values_);
    if (names.isEmpty())
        return false;
    emit changed(names);
    return true;
}

bool SettingsModel::write(const QString& name, const QVariant& value)
{
    return setAll({{name, value}});
}

bool SettingsModel::setAll(const QList<SettingEntry>& values)
{
    // The file logs why a write failed, and a file that did not open was said then.
    if (!file_.WriteFields(values)) {
        if (file_.isOpen())
            error_ = file_.lastError();
        return false;
    }
    QStringList names;
    for (const auto& [name, value] : values) {
        const QVariant before = values_.value(name);
        values_.insert(name, value);
        if (before.typeId() != value.typeId() || before != value)
            names << name;
    }
    if (!names.isEmpty())
        emit changed(names);
    return true;
}
