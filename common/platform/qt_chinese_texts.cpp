#include "qt_chinese_texts.h"

#include "platform_log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kQtChineseTranslation = QStringLiteral("qtbase_zh_CN");

} // namespace

bool LoadQtChineseTexts(QCoreApplication& application)
{
    return LoadQtChineseTexts(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool LoadQtChineseTexts(QCoreApplication& application, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(kQtChineseTranslation, folder)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        qCWarning(lcPlatform, "%ls not found in %ls: Qt's own buttons and dialogs stay English",
                  qUtf16Printable(kQtChineseTranslation), qUtf16Printable(folder));
        return false;
    }
    return true;
}
