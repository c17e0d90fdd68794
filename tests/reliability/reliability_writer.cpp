// Another program writing a run directory's files as the clock and the settings program
// do, and saying what it wrote, so that a test can look for every write afterwards.
//
//   reliability_writer soak DIR ID SECONDS LOG
//     For SECONDS: sets its own settings field, adds a memo (edits its text, deletes
//     every fifth), and sets a key of its own in GMT.ini or Tavik.ini; each write that
//     succeeded is a line of LOG ("field NAME VALUE", "memo NUMBER TEXT", "deleted
//     NUMBER", "ini FILE SECTION KEY VALUE", tab-separated), each that failed a line on
//     stderr, and then the exit code is 1.
//   reliability_writer memos DIR PREFIX
//     Adds memos numbered PREFIX-0, PREFIX-1 … and sets a settings field to match, until
//     it is killed; each memo whose last
//     field is committed, and each setting, is a line on stdout, written unbuffered so
//     that a kill loses no line of a write that was done.
#include "ini_file.h"
#include "memo_record.h"
#include "settings_record.h"
#include "writer_texts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {

// The writer's numbered memo, added as the settings program adds one: the record and
// all its fields in one transaction.
bool AddMemo(RecordFile& memos, const QString& number, const QString& text)
{
    return memos.AppendRecordWith({{MemoField::kDate, kWriterMemoDate},
                                   {MemoField::kNumber, number},
                                   {MemoField::kHour, kWriterMemoHour},
                                   {MemoField::kMinute, kWriterMemoMinute},
                                   {MemoField::kText, text},
                                   {MemoField::kEveryDay, false}});
}

bool OpenBoth(const RunDirectory& run, RecordFile& settings, RecordFile& memos)
{
    if (!OpenSettingsDatabase(settings, run) || !OpenMemoDatabase(memos, run)) {
        std::fprintf(stderr, "FAILED to open the stores: %s %s\n", qPrintable(settings.lastError()),
                     qPrintable(memos.lastError()));
        return false;
    }
    return true;
}

int Soak(const RunDirectory& run, int id, int seconds, const QString& logPath)
{
    RecordFile settings;
    RecordFile memos;
    if (!OpenBoth(run, settings, memos))
        return 1;
    QFile log(logPath);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // A hand colour: the clock reads it every second and writes it never.
    const QString field = (id == 1       ? SettingsField::kHourHandColour
                               : id == 2 ? SettingsField::kMinuteHandColour
                                         : SettingsField::kSecondHandColour)
                              .name;
    int failed = 0;
    const auto done = [&](bool ok, const QString& line) {
        if (ok)
            log.write(line.toUtf8() + '\n');
        else
            std::fprintf(stderr, "FAILED: %s\n", qPrintable(line));
        failed += ok ? 0 : 1;
    };
    QElapsedTimer elapsed;
    elapsed.start();
    for (int write = 0; elapsed.elapsed() < seconds * 1000LL; ++write) {
        const int colour = id * 1000000 + write;
        done(settings.WriteField(field, colour),
             QStringLiteral("field\t%1\t%2").arg(field).arg(colour));

        const QString number = QStringLiteral("%1%2").arg(id).arg(write, 6, 10, QLatin1Char('0'));
        const QString text = QStringLiteral("写入者%1第%2条").arg(id).arg(write);
        const QString edited = text + QStringLiteral("，改过");
        const bool added
            = AddMemo(memos, number, text) && memos.WriteField(MemoField::kText, edited);
        if (added && write % 5 == 0)
            done(memos.MarkDeleted() && memos.PurgeCurrent(),
                 QStringLiteral("deleted\t%1").arg(number));
        else
            done(added, QStringLiteral("memo\t%1\t%2").arg(number, edited));

        const QString ini = write % 2 ? QStringLiteral("Tavik.ini") : QStringLiteral("GMT.ini");
        const QString key = QStringLiteral("w%1k%2").arg(id).arg(write);
        const QString value = QStringLiteral("北京第%1次").arg(write);
        done(WriteIni(run.file(ini), QStringLiteral("soak"), key, value),
             QStringLiteral("ini\t%1\tsoak\t%2\t%3").arg(ini, key, value));
        log.flush();
        QThread::msleep(5);
    }
    return failed == 0 ? 0 : 1;
}

void Say(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    // One write() each: what a kill interrupts is a write, never half a line.
    if (::write(STDOUT_FILENO, bytes.constData(), static_cast<size_t>(bytes.size())) < 0)
        std::perror("write");
}

int WriteUntilKilled(const RunDirectory& run, const QString& prefix)
{
    RecordFile settings;
    RecordFile memos;
    if (!OpenBoth(run, settings, memos))
        return 1;
    for (int write = 0;; ++write) {
        const QString number = QStringLiteral("%1-%2").arg(prefix).arg(write);
        if (AddMemo(memos, number, KilledWriterMemoText(number)))
            Say(QStringLiteral("memo\t%1").arg(number));
        if (settings.WriteField(SettingsField::kRingtonePath.name, KilledWriterRingtone(number)))
            Say(QStringLiteral("setting\t%1").arg(number));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == u"soak" && argc == 6)
        return Soak(RunDirectory(QString::fromLocal8Bit(argv[2])), std::atoi(argv[3]),
                    std::atoi(argv[4]), QString::fromLocal8Bit(argv[5]));
    if (mode == u"memos" && argc == 4)
        return WriteUntilKilled(RunDirectory(QString::fromLocal8Bit(argv[2])),
                                QString::fromLocal8Bit(argv[3]));
    std::fprintf(stderr, "usage: %s soak DIR ID SECONDS LOG | memos DIR PREFIX\n", argv[0]);
    return 2;
}
