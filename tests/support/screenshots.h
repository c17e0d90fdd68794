#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// One character drawn black on white with the font, as a picture to compare a drawn text
// with: a character the font lacks draws as the same box as any other it lacks.
QImage Glyph(const QFont& font, char32_t character);

// Saves a screenshot under the build folder for a person to look at; its path.
QString SavePicture(const QImage& image, const QString& name);
