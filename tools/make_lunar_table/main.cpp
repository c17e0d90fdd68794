// make_lunar_table <lunar-months.tsv> <lunar_table.cpp>
// Writes the compact lunar table that the core library compiles in, from the month list.
#include "lunar_table_source.h"
#include "saved_file.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: make_lunar_table <lunar-months.tsv> <lunar_table.cpp>\n", stderr);
        return 2;
    }
    QString error;
    const std::optional<QByteArray> source
        = MakeLunarTableSourceFromFile(QString::fromLocal8Bit(argv[1]), &error);
    if (!source) {
        std::fprintf(stderr, "make_lunar_table: %s\n", qPrintable(error));
        return 1;
    }
    if (!SaveFileBytes(QString::fromLocal8Bit(argv[2]), *source, &error)) {
        std::fprintf(stderr, "make_lunar_table: cannot write %s: %s\n", argv[2], qPrintable(error));
        return 1;
    }
    return 0;
}
