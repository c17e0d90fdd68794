#pragma once

#include <QByteArray>
#include <QString>

// A password kept only as a salted PBKDF2-SHA-256 hash, so that a store file never
// holds the password itself.
struct PasswordHash {
    QByteArray salt;
    int iterations = 0;
    QByteArray hash;
};

// A new hash of the password with a fresh random salt.
PasswordHash HashPassword(const QString& password);

// Whether the password gives the stored hash; compared in constant time. A hash with
// an implausible salt, iteration count or length never matches.
bool PasswordMatches(const QString& password, const PasswordHash& stored);
