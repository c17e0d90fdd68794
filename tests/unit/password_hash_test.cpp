// The store's password hash is PBKDF2-HMAC-SHA-256: the published test vectors must
// match, or stores made by one build would refuse the password in another.
#include "password_hash.h"

#include <gtest/gtest.h>

namespace {

struct Vector {
    int iterations;
    const char* hashHex;
};

TEST(PasswordHash, MatchesThePublishedPbkdf2Sha256Vectors)
{
    // RFC 7914 section 11 and the widely used vectors for "password" / "salt".
    const Vector vectors[] = {
        {1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
    };
    for (const Vector& vector : vectors) {
        const PasswordHash stored{QByteArray("salt"), vector.iterations,
                                  QByteArray::fromHex(vector.hashHex)};
        EXPECT_TRUE(PasswordMatches(QStringLiteral("password"), stored)) << vector.iterations;
        EXPECT_FALSE(PasswordMatches(QStringLiteral("passwore"), stored)) << vector.iterations;
    }
}

TEST(PasswordHash, ANewHashMatchesItsPasswordOnly)
{
    const PasswordHash hash = HashPassword(QStringLiteral("abcdef"));
    EXPECT_TRUE(PasswordMatches(QStringLiteral("abcdef"), hash));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("abcdeg"), hash));
    EXPECT_NE(HashPassword(QStringLiteral("abcdef")).salt, hash.salt);
}

} // namespace

namespace {

TEST(PasswordHash, MoreRoundsThanThisProgramWritesAreRefusedWithoutWorkingThemOut)
{
    // A crafted store could otherwise make every open spin for seconds.
    PasswordHash crafted = HashPassword(QStringLiteral("abcdef"));
    crafted.iterations += 1;
    EXPECT_FALSE(PasswordMatches(QStringLiteral("abcdef"), crafted));
    crafted.iterations = 1 << 30;
    EXPECT_FALSE(PasswordMatches(QStringLiteral("abcdef"), crafted));
}

} // namespace
