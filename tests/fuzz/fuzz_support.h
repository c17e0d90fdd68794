#pragma once

// What every fuzz target shares: a broken property stops the run as a crash (libFuzzer
// keeps the input that did it), and the core's warnings about bad input, expected here by
// the thousand, are not printed (fuzz_support.cpp's LLVMFuzzerInitialize).

#include <QByteArray>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Aborts with the property and the values involved when a property does not hold.
#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);  \
            std::fprintf(stderr, "  " __VA_ARGS__);                                                \
            std::fprintf(stderr, "\n");                                                            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// A text for a message, with its UTF-16 code units in hex so that nothing is lost in
// printing.
QByteArray Shown(const QString& text);

// Any double, from its 64 raw bits: infinities, NaNs and subnormals come too.
inline double AnyDouble(FuzzedDataProvider& input)
{
    return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
}
