#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The open-file dialog, behind an interface so that tests can answer it.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The full path of the file the user chose, or nothing when the dialog was cancelled.
    // `filter` is in the dialog-filter form "description|pattern;pattern".
    virtual std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& directory,
                                                    const QString& filter)
        = 0;
};

// The desktop's own dialog.
class DesktopFileChooser final : public FileChooser {
public:
    std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& directory,
                                            const QString& filter) override;
};

// One entry of a dialog filter "description|pattern;pattern": the text shown as it is
// written, and the patterns, which match file names whatever their letter case.
struct FileFilter {
    QString description;
    QStringList patterns;
};

// The entries of "description|patterns|description|patterns…"; a description without
// patterns matches every file.
QList<FileFilter> ParseFileFilter(const QString& filter);

// A pattern as a glob that matches in either case: "*.MID" becomes "*.[Mm][Ii][Dd]".
QString CaseBlindPattern(const QString& pattern);

// The filter as a Qt file dialog takes it: each entry's description followed by its
// case-blind patterns in brackets, entries separated by ";;". The dialog is to hide the
// brackets (QFileDialog::HideNameFilterDetails), so it shows the descriptions as written.
QString QtNameFilters(const QString& filter);
