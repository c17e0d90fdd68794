#include "skin_files.h"

#include "regular_file.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace zuruzo {

QStringList SkinFileNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

SkinFile ReadSkinFile(const QString& folder, const QString& name)
{
    QFile file;
    if (const RegularFileCheck opened = OpenRegularFile(QDir(folder).filePath(name), file);
        !opened.ok())
        return {{}, QStringLiteral("无法读取“%1”（%2），请选择其他皮肤！").arg(name, opened.cause)};
    // One byte past the limit tells a file that is too large without reading it all.
    const QByteArray bytes = file.read(kLargestSkinBytes + 1);
    if (bytes.size() > kLargestSkinBytes)
        return {{}, QStringLiteral("“%1”大于4 MB，不能作为钟表皮肤，请选择其他皮肤！").arg(name)};
    // What the clock could not draw would leave it without a face.
    if (QImage::fromData(bytes).isNull())
        return {
            {},
            QStringLiteral("“%1”不是可以显示的图片，不能作为钟表皮肤，请选择其他皮肤！").arg(name)};
    return {bytes, {}};
}

} // namespace zuruzo
