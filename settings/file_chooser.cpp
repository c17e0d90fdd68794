#include "file_chooser.h"

#include <QFileDialog>

std::optional<QString> DesktopFileChooser::ChooseFileToOpen(QWidget* parent,
                                                            const QString& directory,
                                                            const QString& filter)
{
    // Qt's own dialog: the desktop's portal dialogs apply the patterns with their own
    // letter-case rules and may show our bracketed patterns.
    QFileDialog dialog(parent, QString(), directory, QtNameFilters(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QList<FileFilter> ParseFileFilter(const QString& filter)
{
    QList<FileFilter> entries;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        FileFilter entry{parts[i], {}};
        if (i + 1 < parts.size())
            for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts))
                entry.patterns << pattern.trimmed();
        if (entry.patterns.isEmpty())
            entry.patterns << QStringLiteral("*");
        entries << entry;
    }
    return entries;
}

QString CaseBlindPattern(const QString& pattern)
{
    QString glob;
    for (const QChar c : pattern) {
        if (c.toLower() != c.toUpper())
            glob += u'[' + c.toUpper() + c.toLower() + u']';
        else
            glob += c;
    }
    return glob;
}

QString QtNameFilters(const QString& filter)
{
    QStringList filters;
    for (const FileFilter& entry : ParseFileFilter(filter)) {
        QStringList globs;
        for (const QString& pattern : entry.patterns)
            globs << CaseBlindPattern(pattern);
        filters << entry.description + QStringLiteral(" (") + globs.join(u' ') + u')';
    }
    return filters.join(QStringLiteral(";;"));
}
