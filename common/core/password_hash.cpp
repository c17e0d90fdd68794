#include "password_hash.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <array>

namespace {

constexpr int kIterations = 20000;
constexpr std::size_t kSaltWords = 4; // 16 bytes
constexpr qsizetype kHashBytes = 32;
// A hash read back from a file has at most the rounds this program writes: a damaged or
// hostile file must not make every open spin for seconds.
constexpr int kMaxIterations = kIterations;

// PBKDF2 with HMAC-SHA-256 (RFC 8018), one block: the 32-byte hash is exactly one
// output of the hash. Written here so the store needs nothing beyond Qt Core.
QByteArray Derive(const QString& password, const QByteArray& salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    mac.addData(salt);
    mac.addData("\0\0\0\1", 4); // the block index, 1, big-endian
    QByteArray block = mac.result();
    QByteArray hash = block;
    for (int round = 1; round < iterations; ++round) {
        mac.reset();
        mac.addData(block);
        block = mac.result();
        for (qsizetype i = 0; i < hash.size(); ++i)
            hash[i] = static_cast<char>(hash[i] ^ block[i]);
    }
    return hash.left(kHashBytes);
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
