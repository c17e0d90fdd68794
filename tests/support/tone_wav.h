#pragma once

#include <QByteArray>
#include <QString>

// A plain sine tone as a whole mono 16-bit PCM WAV file, for tests that play real sound.
QByteArray ToneWav(int milliseconds, int hertz = 440);

// Writes ToneWav to the path; false if the file could not be written.
bool WriteToneWav(const QString& path, int milliseconds, int hertz = 440);
