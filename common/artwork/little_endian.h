#pragma once

#include <QByteArray>
#include <QtEndian>

// The little-endian fields of the RIFF (WAV) and ICO files the tool writes.
inline void AppendU16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

inline void AppendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
