#include "password_hash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <array>

namespace {

constexpr int kIterations = 20000;
constexpr std::size_t kSaltWords = 4; // 16 bytes
constexpr qsizetype kHashBytes = 32;
// Bounds for a hash read back from a file: a damaged or hostile file must not make
// an open spin for minutes.
constexpr int kMaxIterations = 1000000;

QByteArray Derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                              salt, iterations, kHashBytes);
}

bool EqualInConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

PasswordHash HashPassword(const QString& password)
{
    PasswordHash result;
    std::array<quint32, kSaltWords> salt{};
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    result.salt = QByteArray(reinterpret_cast<const char*>(salt.data()), sizeof salt);
    result.iterations = kIterations;
    result.hash = Derive(password, result.salt, result.iterations);
    return result;
}

bool PasswordMatches(const QString& password, const PasswordHash& stored)
{
    if (stored.salt.isEmpty() || stored.iterations < 1 || stored.iterations > kMaxIterations
        || stored.hash.size() != kHashBytes)
        return false;
    return EqualInConstantTime(Derive(password, stored.salt, stored.iterations), stored.hash);
}
