// make_stores <runDir> <skinFile>: puts the two record files as they ship into the run
// directory's Data folder, the settings record showing the given skin. Stores that are
// there already are kept.
#include "shipped_stores.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        errors << "usage: make_stores <runDir> <skinFile>\n";
        return 2;
    }
    QFile skinFile(arguments[2]);
    if (!skinFile.open(QIODevice::ReadOnly)) {
        errors << "make_stores: cannot read the skin " << arguments[2] << ": "
               << skinFile.errorString() << '\n';
        return 1;
    }
    const QByteArray skin = skinFile.readAll();
    QString error;
    if (!MakeShippedStores(RunDirectory(arguments[1]), skin, &error)) {
        errors << "make_stores: " << error << '\n';
        return 1;
    }
    return 0;
}
