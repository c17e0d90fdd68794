// The system tab: the start-up entry its "确定" writes into a real autostart folder, read
// back and split as a desktop launcher would; the local zone picker against GMT.ini.
#include "eventually.h"
#include "fake_settings_services.h"
#include "ini_file.h"
#include "ini_keys.h"
#include "ini_settings.h"
#include "internet_time_sync.h"
#include "screenshots.h"
#include "settings_record.h"
#include "system_tab.h"
#include "temp_run_directory.h"
#include "values.h"
#include "zone_text.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace zuruzo;

namespace {

const QString kBeijing = ZoneList()[57]; // (GMT+08:00).北京，…
const QString kIslamabad = ZoneList()[48]; // (GMT+05:00).伊斯兰堡，卡拉奇，塔什干
const QString kHawaii = ZoneList()[2]; // (GMT-10:00).夏威夷
const QString kAuckland = ZoneList()[73]; // (GMT+12:00).奥克兰，惠灵顿
const QString kGreenwich = ZoneList()[26]; // (GMT) 格林威治标准时间: …

// An environment variable set (or unset) for one test and restored after it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<QByteArray>& value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The keys of the [Desktop Entry] group, values as written.
QHash<QString, QString> DesktopEntryKeys(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            inGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inGroup && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

// An Exec value taken apart as the desktop-entry format tells a launcher to: the string
// escapes undone, then the arguments split at blanks outside double quotes (inside them
// \" \` \$ \\ stand for the character and each must be so escaped), then %% made %;
// any other field code fails.
QStringList SplitExec(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        const QHash<QChar, QChar> escapes{{u's', u' '},
                                          {u'n', u'\n'},
                                          {u't', u'\t'},
                                          {u'r', u'\r'},
                                          {u'\\', u'\\'}};
        text += escapes.value(next, QChar());
        if (!escapes.contains(next))
            ADD_FAILURE() << "unknown string escape \\" << QString(next).toStdString();
    }
    QStringList arguments;
    QString argument;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            const QString escaped = QStringLiteral("\"`$\\");
            if (c == u'\\' && i + 1 < text.size() && escaped.contains(text[i + 1]))
                argument += text[++i];
            else if (c == u'"')
                quoted = false;
            else if (escaped.contains(c))
                ADD_FAILURE() << "unescaped " << QString(c).toStdString() << " in "
                              << value.toStdString();
            else
                argument += c;
        } else if (c == u' ') {
            if (inArgument)
                arguments << argument;
            argument.clear();
            inArgument = false;
        } else {
            inArgument = true;
            if (c == u'"')
                quoted = true;
            else
                argument += c;
        }
    }
    EXPECT_FALSE(quoted) << "unclosed quote in " << value.toStdString();
    if (inArgument)
        arguments << argument;
    for (QString& each : arguments) {
        QString expanded;
        for (qsizetype i = 0; i < each.size(); ++i) {
            if (each[i] == u'%' && i + 1 < each.size() && each[i + 1] == u'%')
                ++i;
            else if (each[i] == u'%')
                ADD_FAILURE() << "field code in " << each.toStdString();
            expanded += each[i];
        }
        each = expanded;
    }
    return arguments;
}

} // namespace

class SystemTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xdg.isValid());
        ASSERT_TRUE(settings.open(run.runDirectory()));
        // This user's real start-up entries, in the test's own configuration folder.
        services.autorun = MakeUserAutorunEntries();
    }

    std::unique_ptr<SystemTab> Open(const RunDirectory& runDirectory)
    {
        auto tab = std::make_unique<SystemTab>(settings, runDirectory, services);
        tab->loadSettings();
        tab->cameToFront();
        tab->show();
        return tab;
    }
    std::unique_ptr<SystemTab> Open() { return Open(run.runDirectory()); }

    static QCheckBox& Box(SystemTab& tab, const char* name)
    {
        return *tab.findChild<QCheckBox*>(QString::fromUtf8(name));
    }
    static QComboBox& ZoneBox(SystemTab& tab)
    {
        return *tab.findChild<QComboBox*>(QStringLiteral("组合框1"));
    }
    static void ClickOk(SystemTab& tab)
    {
        QTest::mouseClick(tab.findChild<QPushButton*>(QStringLiteral("按钮5")), Qt::LeftButton);
    }
    static void Click(QCheckBox& box) { QTest::mouseClick(&box, Qt::LeftButton, {}, {4, 10}); }
    static void ChooseZone(SystemTab& tab, const QString& zone)
    {
        QComboBox& zones = ZoneBox(tab);
        zones.showPopup();
        QAbstractItemView* list = zones.view();
        const QModelIndex item = list->model()->index(int(ZoneList().indexOf(zone)), 0);
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    }

    QString EntryPath() const
    {
        return xdg.filePath(QStringLiteral("autostart/多功能Zorvane.desktop"));
    }
    QStringList AutostartFiles() const
    {
        return QDir(xdg.filePath(QStringLiteral("autostart"))).entryList(QDir::Files);
    }
    QString ReadGmt(const QString& key) const
    {
        return ReadIni(run.file(GmtIni::kFile), GmtIni::kSection, key);
    }
    void WriteGmt(const QString& key, const QString& value) const
    {
        WriteIni(run.file(GmtIni::kFile), GmtIni::kSection, key, value);
    }

    QTemporaryDir xdg;
    ScopedEnvironment xdgConfigHome{"XDG_CONFIG_HOME", xdg.path().toUtf8()};
    TempRunDirectory run;
    SettingsModel settings;
    FakeSettingsServices fakeServices;
    FakeServices& fakes = fakeServices.common;
    std::shared_ptr<RecordingClockSetter>& clock = fakeServices.computerClock;
    SettingsServices& services = fakeServices.services;
};

TEST_F(SystemTabTest, OkRegistersTheClockOfAnyRunDirectoryAsOneArgument)
{
    // Each must reach the launcher whole: blanks split arguments, quotes and \ ` $ mean
    // something inside quotes, % starts a field code, a tab is a string escape.
    const QString names[] = {
        QStringLiteral("run"),
        QStringLiteral("Program Files/Zorvane"),
        QStringLiteral("say \"hi\" 'there'"),
        QStringLiteral("cost $HOME `id`"),
        QStringLiteral("back\\slash\\"),
        QStringLiteral("100% %f 多功能 时钟"),
        QStringLiteral("tab\there;&|<>"),
    };
    settings.set(SettingsField::kAutorun, true);
    for (const QString& name : names) {
        const RunDirectory runDirectory(xdg.filePath(QStringLiteral("programs/")) + name);
        auto tab = Open(runDirectory);
        QSignalSpy ok(tab.get(), &SystemTab::okClicked);
        ClickOk(*tab);

        EXPECT_EQ(ok.count(), 1);
        const QHash<QString, QString> keys = DesktopEntryKeys(EntryPath());
        EXPECT_EQ(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
        EXPECT_EQ(keys.value(QStringLiteral("Name")), QStringLiteral("多功能Zorvane"));
        EXPECT_EQ(SplitExec(keys.value(QStringLiteral("Exec"))),
                  QStringList{runDirectory.path() + QStringLiteral("/clock")})
            << name.toStdString();
    }
    EXPECT_EQ(AutostartFiles(), QStringList{QStringLiteral("多功能Zorvane.desktop")});
}

TEST_F(SystemTabTest, OkTwiceLeavesOneEntryAndUntickedOkRemovesOnlyIt)
{
    QDir().mkpath(xdg.filePath(QStringLiteral("autostart")));
    QFile other(xdg.filePath(QStringLiteral("autostart/other.desktop")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[Desktop Entry]\nType=Application\nName=other\nExec=other\n");
    other.close();
    settings.set(SettingsField::kAutorun, true);
    auto tab = Open();

    ClickOk(*tab);
    ClickOk(*tab);
    EXPECT_EQ(
        AutostartFiles(),
        (QStringList{QStringLiteral("other.desktop"), QStringLiteral("多功能Zorvane.desktop")}));
    EXPECT_EQ(SplitExec(DesktopEntryKeys(EntryPath()).value(QStringLiteral("Exec"))),
              QStringList{run.runDirectory().program(u"clock.exe")});

    Click(Box(*tab, "选择框1"));
    ClickOk(*tab);
    EXPECT_EQ(AutostartFiles(), QStringList{QStringLiteral("other.desktop")});
    // Removing what is not there is no fault.
    ClickOk(*tab);
    EXPECT_EQ(AutostartFiles(), QStringList{QStringLiteral("other.desktop")});
}

TEST_F(SystemTabTest, TheBoxStoresTheFlagAndOnlyOkTouchesTheEntry)
{
    settings.set(SettingsField::kAutorun, false);
    auto tab = Open();
    QCheckBox& box = Box(*tab, "选择框1");
    EXPECT_FALSE(box.isChecked());

    Click(box);
    EXPECT_TRUE(box.isChecked());
    RecordFile second;
    ASSERT_TRUE(run.openSettings(second));
    EXPECT_EQ(second.ReadField(SettingsField::kAutorun.name), QVariant(true));
    EXPECT_TRUE(AutostartFiles().isEmpty());

    // The next opening shows the stored flag, not whether an entry exists.
    auto reopened = Open();
    EXPECT_TRUE(Box(*reopened, "选择框1").isChecked());
}

TEST_F(SystemTabTest, WithoutAnAbsoluteXdgConfigHomeTheEntryGoesUnderHomeConfig)
{
    QTemporaryDir home;
    ScopedEnvironment homeVariable("HOME", home.path().toUtf8());
    const QString entry = home.filePath(QStringLiteral(".config/autostart/多功能Zorvane.desktop"));
    settings.set(SettingsField::kAutorun, true);
    for (const std::optional<QByteArray>& xdgValue :
         {std::optional<QByteArray>(), std::optional<QByteArray>("relative/config")}) {
        ScopedEnvironment xdgVariable("XDG_CONFIG_HOME", xdgValue);
        auto tab = Open();
        ClickOk(*tab);
        EXPECT_TRUE(QFile::remove(entry)) << xdgValue.value_or("unset").toStdString();
    }
    EXPECT_TRUE(AutostartFiles().isEmpty());
}

TEST_F(SystemTabTest, ADesktopLauncherStartsTheEntrysClockFromAnAwkwardRunDirectory)
{
    // GLib's own launcher reads the entry as the desktop session would at logon.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
    // GLib looks for the program before it expands %%, so a % is left to the split above.
    const RunDirectory runDirectory(
        xdg.filePath(QStringLiteral("programs/多功能 \"时钟\" $HOME `id` a\\b")));
    ASSERT_TRUE(QDir().mkpath(runDirectory.path()));
    const QString clockPath = runDirectory.program(u"clock.exe");
    QFile script(clockPath);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Writes how it was called, and with how many arguments, beside itself.
    script.write("#!/bin/sh\nprintf '%s|%s' \"$0\" \"$#\" > \"$0.started\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    settings.set(SettingsField::kAutorun, true);
    auto tab = Open(runDirectory);
    ClickOk(*tab);

    QProcess launcher;
    launcher.start(gio, {QStringLiteral("launch"), EntryPath()});
    ASSERT_TRUE(launcher.waitForFinished(30000));
    ASSERT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    QFile started(clockPath + QStringLiteral(".started"));
    ASSERT_EVENTUALLY(started.exists() && started.size() > 0, 30000);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(started.readAll()), clockPath + QStringLiteral("|0"));
}

TEST_F(SystemTabTest, AChosenZoneIsStoredAsChosenOrAnHourOnWithDaylightSaving)
{
    struct Case {
        bool daylightSaving;
        QString chosen;
        QString stored;
    };
    const Case cases[] = {
        {false, kIslamabad, kIslamabad},
        {true, kBeijing, QStringLiteral("(GMT+09:00).北京，重庆，香港特别行政区，乌鲁木齐")},
        {true, kHawaii, QStringLiteral("(GMT-09:00).夏威夷")},
        {true, kAuckland, QStringLiteral("(GMT+13:00).奥克兰，惠灵顿")},
        // No hour to move: kept as it is, so unticking gives it back.
        {true, kGreenwich, kGreenwich},
    };
    for (const Case& c : cases) {
        WriteGmt(GmtIni::kLocalDaylightSaving, FlagText(c.daylightSaving));
        auto tab = Open();
        ChooseZone(*tab, c.chosen);
        EXPECT_EQ(ReadGmt(GmtIni::kLocalZone), c.stored) << c.chosen.toStdString();
        EXPECT_EQ(ZoneBox(*tab).currentText(), c.stored);
        // A choice leaves the flag as it was.
        EXPECT_EQ(ReadGmt(GmtIni::kLocalDaylightSaving), FlagText(c.daylightSaving));
    }
}

TEST_F(SystemTabTest, TickingDaylightSavingMovesTheShownZoneAnHourAndBack)
{
    const struct {
        QString zone;
        QString summer;
    } cases[] = {
        {kBeijing, QStringLiteral("(GMT+09:00).北京，重庆，香港特别行政区，乌鲁木齐")},
        {kHawaii, QStringLiteral("(GMT-09:00).夏威夷")},
        {kAuckland, QStringLiteral("(GMT+13:00).奥克兰，惠灵顿")},
    };
    for (const auto& c : cases) {
        WriteGmt(GmtIni::kLocalZone, c.zone);
        WriteGmt(GmtIni::kLocalDaylightSaving, FlagText(false));
        auto tab = Open();
        QCheckBox& box = Box(*tab, "选择框4");

        Click(box);
        EXPECT_EQ(ReadGmt(GmtIni::kLocalDaylightSaving), QStringLiteral("真"));
        EXPECT_EQ(ReadGmt(GmtIni::kLocalZone), c.summer);
        EXPECT_EQ(ZoneBox(*tab).currentText(), c.summer);
        Click(box);
        EXPECT_EQ(ReadGmt(GmtIni::kLocalDaylightSaving), QStringLiteral("假"));
        EXPECT_EQ(ReadGmt(GmtIni::kLocalZone), c.zone);
        EXPECT_EQ(ZoneBox(*tab).currentText(), c.zone);
    }
}

// Only the list's entries are taken: typed text that is no entry is never stored, not
// even by the daylight-saving box, and gives way to the zone shown before.
TEST_F(SystemTabTest, TypedTextThatIsNoEntryIsNeverStored)
{
    const QString mars = QStringLiteral("(GMT+99:00).火星");
    const auto type = [](SystemTab& tab, const QString& text) {
        QLineEdit* edit = ZoneBox(tab).lineEdit();
        edit->setFocus();
        edit->selectAll();
        // Chinese too, one character a key as an input method hands them over.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    };
    const struct {
        const char* name;
        QString typed;
        bool clickDaylightSaving;
        QString stored;
    } cases[] = {
        {"typed, then Enter", mars, false, kBeijing},
        {"typed, then daylight saving ticked", mars, true,
         QStringLiteral("(GMT+09:00).北京，重庆，香港特别行政区，乌鲁木齐")},
        {"a typed entry counts as chosen", kIslamabad, false, kIslamabad},
        {"an entry's beginning", QStringLiteral("(GMT+05"), false, kBeijing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteGmt(GmtIni::kLocalZone, kBeijing);
        WriteGmt(GmtIni::kLocalDaylightSaving, FlagText(false));
        auto tab = Open();
        tab->show();
        type(*tab, c.typed);
        if (c.clickDaylightSaving)
            Click(Box(*tab, "选择框4"));
        else
            QTest::keyClick(ZoneBox(*tab).lineEdit(), Qt::Key_Return);
        EXPECT_EQ(ReadGmt(GmtIni::kLocalZone), c.stored);
        EXPECT_EQ(ZoneBox(*tab).currentText(), c.stored);
    }
}

// A zone longer than the box shows its start, where the offset is, whatever put it there.
TEST_F(SystemTabTest, TheZoneBoxShowsTheStartOfALongZone)
{
    QString longest = kBeijing;
    for (const QString& zone : ZoneList())
        if (zone.size() > longest.size())
            longest = zone;
    WriteGmt(GmtIni::kLocalZone, longest);
    WriteGmt(GmtIni::kLocalDaylightSaving, FlagText(false));
    auto tab = Open();
    QLineEdit& shown = *ZoneBox(*tab).lineEdit();
    ASSERT_GT(shown.fontMetrics().horizontalAdvance(longest), shown.width())
        << "the zone fits: no test";
    const auto expectStartShown = [&](const char* after) {
        EXPECT_EQ(shown.cursorPosition(), 0) << after;
        EXPECT_LT(shown.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 8) << after;
    };
    expectStartShown("coming to the front");
    Click(Box(*tab, "选择框4"));
    ASSERT_NE(ZoneBox(*tab).currentText(), longest);
    expectStartShown("ticking daylight saving");
    SavePicture(tab->grab().toImage(), QStringLiteral("system_tab_zone_after_dst.png"));
    Click(Box(*tab, "选择框4"));
    expectStartShown("unticking daylight saving");
    ChooseZone(*tab, longest);
    expectStartShown("choosing the zone");
}

TEST_F(SystemTabTest, ComingToTheFrontShowsTheStoredZoneAndFlag)
{
    const struct {
        std::optional<QString> flag;
        bool ticked;
    } cases[] = {
        {QStringLiteral("真"), true}, {QStringLiteral("假"), false}, {QStringLiteral("1"), false},
        {QString(), false},           {std::nullopt, false},
    };
    for (const auto& c : cases) {
        QFile::remove(run.file(GmtIni::kFile));
        if (c.flag)
            WriteGmt(GmtIni::kLocalDaylightSaving, *c.flag);
        auto tab = Open();
        EXPECT_EQ(Box(*tab, "选择框4").isChecked(), c.ticked)
            << c.flag.value_or("none").toStdString();
        EXPECT_EQ(ZoneBox(*tab).currentText(), QString());

        WriteGmt(GmtIni::kLocalZone, kIslamabad);
        tab->cameToFront();
        EXPECT_EQ(ZoneBox(*tab).currentText(), kIslamabad);
    }
}

TEST_F(SystemTabTest, TheClocksZoneReaderSeesTheNewZoneAtItsNextLook)
{
    WriteGmt(GmtIni::kLocalZone, kBeijing);
    GmtIniSettings clocksView(run.runDirectory());
    clocksView.refresh();
    ASSERT_EQ(clocksView.localZone(), kBeijing);
    auto tab = Open();

    ChooseZone(*tab, kIslamabad);
    // What the digital strip does on each half-second tick.
    EXPECT_TRUE(clocksView.refresh());
    EXPECT_EQ(clocksView.localZone(), kIslamabad);
}

TEST_F(SystemTabTest, TheSystemTimeGoesUnderItsLabel)
{
    auto tab = Open();
    tab->showSystemTime(QStringLiteral("2008年1月5日  9:5:3"));
    EXPECT_EQ(tab->findChild<QLineEdit*>(QStringLiteral("编辑框5"))->text(),
              QStringLiteral("2008年1月5日  9:5:3"));
}
