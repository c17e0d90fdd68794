#pragma once

#include <QString>

// The two shared INI files of the run directory, their sections and keys.
namespace GmtIni {
inline const QString kFile = QStringLiteral("GMT.ini");
inline const QString kSection = QStringLiteral("xuanzeshiqu");
inline const QString kLocalZone = QStringLiteral("shiquwenben");
inline const QString kLocalDaylightSaving = QStringLiteral("xialinshi");
inline const QString kWorldZone = QStringLiteral("morenshiqu");
inline const QString kWorldDaylightSaving = QStringLiteral("xlsmr");
inline const QString kDigitalClockOff = QStringLiteral("guanbikuangkou");
} // namespace GmtIni

namespace TavikIni {
inline const QString kFile = QStringLiteral("Tavik.ini");
inline const QString kSection = QStringLiteral("beiwanglu");
inline const QString kRunFlag = QStringLiteral("dakai");
inline const QString kEmbedded = QStringLiteral("xqmr");
inline const QString kEmbeddedOn = QStringLiteral("1");
inline const QString kEmbeddedOff = QStringLiteral("2");
} // namespace TavikIni
