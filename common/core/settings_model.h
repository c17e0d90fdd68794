#pragma once

#include "record_file.h"
#include "run_directory.h"
#include "settings_record.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <type_traits>
#include <utility>

// One field and its value for SettingsModel::setAll, typed as set() types it: a whole
// number where fractions are allowed stays an int.
using SettingEntry = std::pair<QString, QVariant>;
template <typename T, typename V>
SettingEntry Setting(const SettingKey<T>& key, const V& value)
{
    static_assert(std::is_same_v<T, V> || (std::is_same_v<T, double> && std::is_same_v<V, int>),
                  "a value of the field's own type");
    return {key.name, QVariant::fromValue(value)};
}

// The settings record as typed values, read from a copy of the record that is loaded
// again only when another program has written the file: a look that finds nothing new
// costs one query and reads no field. Writes go straight to the file, one field each, or
// several in one transaction; a write that fails leaves the file and the copy as they were.
//
// A file that failed to open answers every key with the empty value of its type, as a
// read of a missing field does, and refuses every write; error() says why.
class SettingsModel : public QObject {
    Q_OBJECT
public:
    explicit SettingsModel(QObject* parent = nullptr);

    // Opens the settings file of the run directory and loads the record.
    bool open(const RunDirectory& runDirectory);
    bool isOpen() const { return file_.isOpen(); }
    QString error() const { return error_; }
    // Why the open failed, and the message that says so to a user.
    OpenFailure openFailure() const { return file_.openFailure(); }
    QString openFailureText() const;

    // Loads the record again if another program has written the file since the last
    // look; true when a value changed (and changed() was emitted).
    bool refresh();
    // How many times the whole record has been read: once at the open, then once for
    // each look that found another program's write.
    qint64 recordReads() const { return recordReads_; }

    template <typename T>
    T value(const SettingKey<T>& key) const
    {
        return SettingValue<T>(stored(key.name));
    }
    // A field as stored, with its type; invalid when it holds no value.
    QVariant stored(const QString& name) const { return values_.value(name); }

    bool set(const SettingKey<bool>& key, bool value) { return write(key.name, value); }
    bool set(const SettingKey<int>& key, int value) { return write(key.name, value); }
    bool set(const SettingKey<double>& key, double value) { return write(key.name, value); }
    // A whole number where fractions are allowed is stored as an int.
    bool set(const SettingKey<double>& key, int value) { return write(key.name, value); }
    bool set(const SettingKey<QString>& key, const QString& value)
    {
        return write(key.name, value);
    }
    bool set(const SettingKey<QByteArray>& key, const QByteArray& value)
    {
        return write(key.name, value);
    }
    // Stores the value with the type it has, as a copy from one field to another keeps it.
    bool setStored(const QString& name, const QVariant& value) { return write(name, value); }
    // Every field of one action in one transaction: all written, or none.
    bool setAll(const QList<SettingEntry>& values);

    // Why the last failed write failed (logged by the file), and the user's message saying
    // that `what` was not saved and why.
    WriteFailure writeFailure() const { return file_.writeFailure(); }
    QString writeFailureText(const QString& what) const
    {
        return StoreWriteFailureText(what, writeFailure());
    }

signals:
    // The fields whose values changed, by this program's writes or another's.
    void changed(const QStringList& names);

private:
    bool write(const QString& name, const QVariant& value);
    void load();

    RecordFile file_;
    QHash<QString, QVariant> values_;
    qint64 version_ = -1;
    qint64 recordReads_ = 0;
    QString path_;
    QString error_;
};
