#include "fuzz_support.h"

#include <QtGlobal>

QByteArray Shown(const QString& text)
{
    const QByteArray units(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return '"' + text.toUtf8() + "\" (" + units.toHex(' ') + ')';
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
            std::abort();
        }
    });
    return 0;
}
