// Keys we write are read by ssh-keygen and puttygen, and keys they write are
// read by us. Each test skips, saying why, when its tool is not installed.
#include <gtest/gtest.h>

#include "crypto/SarvixException.h"
#include "crypto/SarvixUtils.h"
#include "crypto/SshKeyService.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
};

ToolRun run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    ToolRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    return r;
}

QString firstTwoFields(const QString& line)
{
    return line.trimmed().split(u' ').mid(0, 2).join(u' ');
}

void writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner); // ssh-keygen refuses readable keys
    f.write(text.toUtf8());
}

QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

#define REQUIRE_TOOL(tool, package)                                                                       \
    if (QStandardPaths::findExecutable(tool).isEmpty()) {                                                \
        GTEST_SKIP() << tool " is not installed (Debian package " package "); scripts/install-deps adds it"; \
    }

struct KeyKind {
    const char* name;
    std::function<KeyPairState(const QString& comment, const QString& passphrase)> sshPair;
    std::function<KeyPairState(const QString& comment, const QString& passphrase)> puttyPair;
    QString typeName;
};

const std::vector<KeyKind>& kinds()
{
    static const std::vector<KeyKind> k = {
        {"ed25519", SarvixUtils::generateSshEd25519KeyPair, SarvixUtils::generatePuttyEd25519KeyPair, "ssh-ed25519"},
        {"ecdsa 256", [](auto c, auto p) { return SarvixUtils::generateSshEcKeyPair(c, EcCurve::nistP256, p); },
         [](auto c, auto p) { return SarvixUtils::generatePuttyEcKeyPair(c, EcCurve::nistP256, p); }, "ecdsa-sha2-nistp256"},
        {"ecdsa 384", [](auto c, auto p) { return SarvixUtils::generateSshEcKeyPair(c, EcCurve::nistP384, p); },
         [](auto c, auto p) { return SarvixUtils::generatePuttyEcKeyPair(c, EcCurve::nistP384, p); }, "ecdsa-sha2-nistp384"},
        {"ecdsa 521", [](auto c, auto p) { return SarvixUtils::generateSshEcKeyPair(c, EcCurve::nistP521, p); },
         [](auto c, auto p) { return SarvixUtils::generatePuttyEcKeyPair(c, EcCurve::nistP521, p); }, "ecdsa-sha2-nistp521"},
        {"rsa 2048", [](auto c, auto p) { return SarvixUtils::generateSshRsaKeyPair(2048, c, p); },
         [](auto c, auto p) { return SarvixUtils::generatePuttyRsaKeyPair(2048, c, p); }, "ssh-rsa"},
    };
    return k;
}

TEST(KeyInterop, SshKeygenReadsOurOpenSshKeys)
{
    REQUIRE_TOOL("ssh-keygen", "openssh-client");
    QTemporaryDir dir;
    const QString path = dir.filePath("id");
    for (const KeyKind& kind : kinds()) {
        for (const QString passphrase : {QString(), QStringLiteral("correct horse")}) {
            const KeyPairState pair = kind.sshPair(QStringLiteral("me@host"), passphrase);
            EXPECT_TRUE(pair.publicKeyString->startsWith(kind.typeName + ' '));
            EXPECT_TRUE(pair.publicKeyString->endsWith(" me@host"));
            writeFile(path, *pair.privateKeyString);
            const ToolRun r = run("ssh-keygen", {"-y", "-P", passphrase, "-f", path});
            EXPECT_EQ(r.exitCode, 0) << kind.name;
            EXPECT_EQ(firstTwoFields(r.out), firstTwoFields(*pair.publicKeyString)) << kind.name;
            EXPECT_EQ(SarvixUtils::privateKeyPassphraseRequirement(*pair.privateKeyString),
                      passphrase.isEmpty() ? PrivateKeyPassphraseRequirement::notNeeded
                                           : PrivateKeyPassphraseRequirement::required)
                << kind.name;
        }
    }
}

TEST(KeyInterop, WeReadSshKeygenKeys)
{
    REQUIRE_TOOL("ssh-keygen", "openssh-client");
    QTemporaryDir dir;
    struct Case {
        QStringList args;
        QString format; // -m
    };
    const std::vector<Case> cases = {
        {{"-t", "ed25519"}, {}},          {{"-t", "ecdsa", "-b", "256"}, {}}, {{"-t", "ecdsa", "-b", "384"}, {}},
        {{"-t", "ecdsa", "-b", "521"}, {}}, {{"-t", "rsa", "-b", "2048"}, {}},
        // Traditional and PKCS#8 PEM forms, read through OpenSSL.
        {{"-t", "rsa", "-b", "2048"}, "PEM"}, {{"-t", "ecdsa", "-b", "384"}, "PEM"}, {{"-t", "rsa", "-b", "2048"}, "PKCS8"},
    };
    int n = 0;
    for (const Case& c : cases) {
        for (const QString passphrase : {QString(), QStringLiteral("s3cret pass")}) {
            const QString path = dir.filePath(QStringLiteral("k%1").arg(n++));
            QStringList args = c.args;
            args << "-q" << "-N" << passphrase << "-C" << "made by ssh-keygen" << "-f" << path;
            if (!c.format.isEmpty()) {
                args << "-m" << c.format;
            }
            ASSERT_EQ(run("ssh-keygen", args).exitCode, 0);
            const QString privateText = readFile(path);
            const QString label = c.args.join(' ') + " " + c.format + (passphrase.isEmpty() ? "" : " encrypted");
            const QString expected = firstTwoFields(readFile(path + ".pub"));
            const QString derived = SarvixUtils::publicKeyFromPrivatePem(privateText, passphrase);
            EXPECT_EQ(firstTwoFields(derived), expected) << label.toStdString();
            if (c.format.isEmpty()) {
                EXPECT_TRUE(derived.endsWith(" made by ssh-keygen")) << label.toStdString();
            }
            EXPECT_EQ(SarvixUtils::privateKeyPassphraseRequirement(privateText),
                      passphrase.isEmpty() ? PrivateKeyPassphraseRequirement::notNeeded
                                           : PrivateKeyPassphraseRequirement::required)
                << label.toStdString();
            if (passphrase.isEmpty()) {
                // PKCS#8 of the key gives the same public key back.
                const QString pkcs8 = SarvixUtils::convertPrivateKeyToPkcs8(privateText);
                EXPECT_TRUE(pkcs8.startsWith("-----BEGIN PRIVATE KEY-----\n")) << label.toStdString();
                EXPECT_EQ(firstTwoFields(SarvixUtils::publicKeyFromPrivatePem(pkcs8)), expected) << label.toStdString();
            } else {
                try {
                    SarvixUtils::publicKeyFromPrivatePem(privateText, "wrong");
                    ADD_FAILURE() << "a wrong passphrase worked: " << label.toStdString();
                } catch (const SarvixException& e) {
                    EXPECT_EQ(e.message(), "SshPrivateKey_from_pem failed");
                }
            }
        }
    }
}

TEST(KeyInterop, EncryptedOpenSshKeysDoNotConvertToPkcs8)
{
    const KeyPairState pair = SarvixUtils::generateSshEd25519KeyPair("c", "pw");
    try {
        SarvixUtils::convertPrivateKeyToPkcs8(*pair.privateKeyString);
        ADD_FAILURE() << "converted an encrypted key without its passphrase";
    } catch (const SarvixException& e) {
        EXPECT_STREQ(e.what(), "Exception: Failed to parse as SSH OpenSSH format");
    }
}

TEST(KeyInterop, PuttygenReadsOurPpkFiles)
{
    REQUIRE_TOOL("puttygen", "putty-tools");
    QTemporaryDir dir;
    const QString path = dir.filePath("key.ppk");
    const QString passFile = dir.filePath("pass");
    const SshKeyService service;
    for (const KeyKind& kind : kinds()) {
        for (const QString passphrase : {QString(), QStringLiteral("pp word")}) {
            const KeyPairState pair = kind.puttyPair(QStringLiteral("putty comment"), passphrase);
            EXPECT_TRUE(pair.privateKeyString->startsWith("PuTTY-User-Key-File-3: " + kind.typeName + "\n"));
            EXPECT_EQ(pair.privateKeyString->contains("Encryption: aes256-cbc"), !passphrase.isEmpty());
            EXPECT_EQ(pair.comment, QString("putty comment"));
            writeFile(path, *pair.privateKeyString);
            writeFile(passFile, passphrase);
            const ToolRun pub = run("puttygen", {path, "-O", "public-openssh", "-o", "/dev/stdout", "--old-passphrase", passFile});
            EXPECT_EQ(pub.exitCode, 0) << kind.name;
            EXPECT_EQ(firstTwoFields(pub.out), service.puttyPublicKeyToOpenSsh(*pair.publicKeyString, kind.typeName))
                << kind.name;
            // Reading the private half needs our encryption and MAC to be right.
            const ToolRun priv = run("puttygen", {path, "-O", "private-openssh", "-o", dir.filePath("out"), "--old-passphrase", passFile});
            EXPECT_EQ(priv.exitCode, 0) << kind.name << (passphrase.isEmpty() ? "" : " encrypted");
        }
    }
}

TEST(KeyInterop, WeReadPuttygenPpkFiles)
{
    REQUIRE_TOOL("puttygen", "putty-tools");
    QTemporaryDir dir;
    const QString path = dir.filePath("made.ppk");
    const QString passFile = dir.filePath("pass");
    for (const char* type : {"ed25519", "ecdsa", "rsa"}) {
        for (const char* version : {"2", "3"}) {
            for (const QString passphrase : {QString(), QStringLiteral("pw 1")}) {
                writeFile(passFile, passphrase);
                ASSERT_EQ(run("puttygen", {"-q", "-t", type, "-C", "made by puttygen", "-o", path, "--new-passphrase", passFile,
                                           "--ppk-param", QStringLiteral("version=") + version})
                              .exitCode,
                          0);
                const QString label = QStringLiteral("%1 v%2%3").arg(type, version, passphrase.isEmpty() ? "" : " encrypted");
                const ToolRun expected = run("puttygen", {path, "-O", "public", "-o", "/dev/stdout", "--old-passphrase", passFile});
                const QString ppk = readFile(path);
                EXPECT_EQ(SarvixUtils::puttyPublicKeyFromPpkString(ppk, passphrase), expected.out.trimmed()) << label.toStdString();
                if (passphrase.isEmpty()) {
                    continue;
                }
                for (const auto& [given, message] :
                     {std::pair<QString, QString> {QString(), "PPK is encrypted"}, {"wrong", "PuttyPpk_decrypt failed"}}) {
                    try {
                        SarvixUtils::puttyPublicKeyFromPpkString(ppk, given);
                        ADD_FAILURE() << label.toStdString() << " opened with " << given.toStdString();
                    } catch (const SarvixException& e) {
                        EXPECT_EQ(e.message(), message) << label.toStdString();
                    }
                }
            }
        }
    }
}

} // namespace
