// Known-answer vectors of bcrypt_pbkdf, the derivation of encrypted
// openssh-key-v1 files.
#include <gtest/gtest.h>

#include "BcryptPbkdf.h"

#include <QByteArray>

namespace {

TEST(BcryptPbkdf, KnownAnswers)
{
    struct Case {
        QByteArray password;
        QByteArray salt;
        unsigned rounds;
        QByteArray key; // hex
    };
    const Case cases[] = {
        {"password", "salt", 4, "5bbf0cc293587f1c3635555c27796598d47e579071bf427e9d8fbe842aba34d9"},
        {"password", QByteArray("\x00", 1), 4, "c12b566235eee04c212598970a579a67"},
        {QByteArray("\x00", 1), "salt", 4, "6051be18c2f4f82cbf0efee5471b4bb9"},
        {QByteArray("password\x00", 9), QByteArray("salt\x00", 5), 4,
         "7410e44cf4fa07bfaac8a928b1727fac001375e7bf7384370f48efd121743050"},
        {QByteArray("pass\x00wor", 8), QByteArray("sa\x00l", 4), 4, "c2bffd9db38f6569efef4372f4de83c0"},
        {QByteArray("pass\x00word", 9), QByteArray("sa\x00lt", 5), 4, "4ba4ac3925c0e8d7f0cdb6bb1684a56f"},
        {"password", "salt", 8,
         "e1367ec5151a33faac4cc1c144cd23fa15d5548493ecc99b9b5d9c0d3b27bec76227ea66088b849b20ab7aa478010246e74bba51723fefa9f9474d6508845e8d"},
    };
    for (const Case& c : cases) {
        const QByteArray expected = QByteArray::fromHex(c.key);
        QByteArray out(expected.size(), '\0');
        ASSERT_TRUE(sarvix::bcryptPbkdf(reinterpret_cast<const uint8_t*>(c.password.constData()), size_t(c.password.size()),
                                        reinterpret_cast<const uint8_t*>(c.salt.constData()), size_t(c.salt.size()),
                                        reinterpret_cast<uint8_t*>(out.data()), size_t(out.size()), c.rounds));
        EXPECT_EQ(out.toHex().toStdString(), c.key.toStdString()) << c.password.toHex().constData() << " / " << c.rounds << " rounds";
    }
}

TEST(BcryptPbkdf, RefusesDegenerateArguments)
{
    uint8_t out[64];
    const uint8_t p[] = {'p'};
    EXPECT_FALSE(sarvix::bcryptPbkdf(p, 0, p, 1, out, 16, 4));
    EXPECT_FALSE(sarvix::bcryptPbkdf(p, 1, p, 0, out, 16, 4));
    EXPECT_FALSE(sarvix::bcryptPbkdf(p, 1, p, 1, out, 0, 4));
    EXPECT_FALSE(sarvix::bcryptPbkdf(p, 1, p, 1, out, 16, 0));
}

} // namespace
