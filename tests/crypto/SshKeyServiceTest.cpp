// The SSH key service and the key records it returns, on the real key library.
#include <gtest/gtest.h>

#include "core/FlushbarHelper.h"
#include "core/SmartDialogHelper.h"
#include "core/Translate.h"
#include "crypto/EcCurve.h"
#include "crypto/KeyPairState.h"
#include "crypto/SarvixException.h"
#include "crypto/SarvixUtils.h"
#include "crypto/SshFingerprintException.h"
#include "crypto/SshKeyService.h"
#include "crypto/SshPassphraseDialogBody.h"
#include "crypto/SshPublicKeyHandle.h"
#include "support/Async.h"
#include "support/LogFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const QString kEd25519 = QStringLiteral(
    "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMqqnkVzrm0SdG6UOoqKLsabgH5C9okWi0dh2l9GKJl");

TEST(SshKeyServiceFingerprints, FormsAndErrors)
{
    const SshKeyService s;
    const SshFingerprintResult plain = s.computeAllFingerprintsResult(kEd25519);
    ASSERT_TRUE(plain.fingerprints.has_value()) << plain.error.value_or("").toStdString();
    EXPECT_FALSE(plain.error.has_value());
    EXPECT_EQ(plain.fingerprints->md5.size(), 47);
    EXPECT_EQ(plain.fingerprints->sha1.size(), 59);
    EXPECT_EQ(plain.fingerprints->sha256.size(), 95);
    for (const QString& f : {plain.fingerprints->md5, plain.fingerprints->sha1, plain.fingerprints->sha256}) {
        EXPECT_EQ(f, f.toUpper());
    }
    // A comment, or blanks and a blank line in front, change nothing.
    EXPECT_EQ(s.computeAllFingerprintsResult(kEd25519 + " me@host").fingerprints, plain.fingerprints);
    EXPECT_EQ(s.computeAllFingerprintsResult("\n   " + kEd25519).fingerprints, plain.fingerprints);

    struct Case {
        QString key;
        QString error;
    };
    const Case cases[] = {
        {"", "Empty public key"},
        {" \n\t", "Empty public key"},
        {"ssh-dss AAAAB3NzaC1kc3M=", "Unsupported key type: ssh-dss"},
        {"  ssh-dss AAAA", "Unsupported key type: ssh-dss"},
        {"ssh-ed25519", "Invalid OpenSSH key format: Invalid OpenSSH public key format"},
        {"ssh-ed25519 #not*base64#", "Invalid OpenSSH key format: Invalid Base64 data"},
    };
    for (const Case& c : cases) {
        const SshFingerprintResult r = s.computeAllFingerprintsResult(c.key);
        EXPECT_FALSE(r.fingerprints.has_value()) << c.key.toStdString();
        EXPECT_EQ(r.error, c.error) << c.key.toStdString();
    }
    EXPECT_THROW(s.computeAllFingerprints("ssh-ed25519"), SshKeyFormatException);
}

TEST(SshKeyServiceFingerprints, BytesAreTwoUpperCaseDigits)
{
    // Find a blob whose MD5 has the byte 10 somewhere, and check how it is written.
    const SshKeyService s;
    for (int i = 0; i < 1000; ++i) {
        const QByteArray blob = "blob " + QByteArray::number(i);
        const QByteArray digest = QCryptographicHash::hash(blob, QCryptographicHash::Md5);
        const qsizetype at = digest.indexOf('\x0a');
        if (at < 0) {
            continue;
        }
        const QStringList pairs = s.sshMd5Fingerprint("ssh-rsa " + QString::fromLatin1(blob.toBase64())).split(':');
        ASSERT_EQ(pairs.size(), 16);
        EXPECT_EQ(pairs.at(at), "0A");
        return;
    }
    FAIL() << "no digest with the byte 10";
}

TEST(SshKeyServiceFingerprints, MatchSshKeygen)
{
    if (QStandardPaths::findExecutable("ssh-keygen").isEmpty()) {
        GTEST_SKIP() << "ssh-keygen is not installed (Debian package openssh-client)";
    }
    QTemporaryDir dir;
    QFile f(dir.filePath("k.pub"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((kEd25519 + " c\n").toUtf8());
    f.close();
    QProcess p;
    p.start("ssh-keygen", {"-l", "-E", "md5", "-f", f.fileName()});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString md5 = QString::fromUtf8(p.readAllStandardOutput()).split(' ').value(1).mid(4); // after "MD5:"
    EXPECT_EQ(SshKeyService().sshMd5Fingerprint(kEd25519), md5.toUpper());
}

TEST(SshKeyServiceTexts, CommentsOfOneLineKeys)
{
    const SshKeyService s;
    struct Case {
        QString key;
        std::optional<QString> comment;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {kEd25519, std::nullopt},
        {kEd25519 + " me@host", "me@host"},
        {kEd25519 + " two words", "two words"},
        {kEd25519 + "  two blanks", " two blanks"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.getComment(c.key), c.comment) << c.key.toStdString();
    }
}

TEST(SshKeyServiceTexts, Ssh2Blocks)
{
    const SshKeyService s;
    const QString body1 = "AAAAC3NzaC1lZDI1NTE5AAAAIOMqqnkVzrm0SdG6UOoq";
    const QString body2 = "KLsabgH5C9okWi0dh2l9GKJl";
    const QString block = "---- BEGIN SSH2 PUBLIC KEY ----\nComment: \"my key\"\n" + body1 + "\n" + body2
        + "\n---- END SSH2 PUBLIC KEY ----\n";
    EXPECT_EQ(s.extractCommentFromPublicKey(block), std::make_pair(std::optional<QString>("my key"), true));
    EXPECT_EQ(s.getOpenSshFromPublicKey(block), kEd25519);
    EXPECT_EQ(s.puttyPublicKeyToOpenSsh(block, "ssh-ed25519"), kEd25519);
    // The fingerprints of a block come from its whole body.
    EXPECT_EQ(s.computeAllFingerprintsResult(s.getOpenSshFromPublicKey(block)).fingerprints,
              s.computeAllFingerprintsResult(kEd25519).fingerprints);

    struct Case {
        const char* name;
        QString text;
        std::pair<std::optional<QString>, bool> comment;
        QString oneLine;
    };
    const Case cases[] = {
        {"one-line key", kEd25519, {std::nullopt, false}, kEd25519},
        {"no comment header", "---- BEGIN SSH2 PUBLIC KEY ----\n" + body1 + body2 + "\n---- END SSH2 PUBLIC KEY ----",
         {QString(""), true}, kEd25519},
        {"lone quote", "---- BEGIN SSH2 PUBLIC KEY ----\nComment: \"\n" + body1 + body2 + "\n---- END SSH2 PUBLIC KEY ----",
         {QString("\""), true}, kEd25519},
        {"body under 4 bytes", "---- BEGIN SSH2 PUBLIC KEY ----\nAAA=\n---- END SSH2 PUBLIC KEY ----", {QString(""), true}, ""},
        {"empty body", "---- BEGIN SSH2 PUBLIC KEY ----\n---- END SSH2 PUBLIC KEY ----", {QString(""), true}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.extractCommentFromPublicKey(c.text), c.comment) << c.name;
        EXPECT_EQ(s.getOpenSshFromPublicKey(c.text), c.oneLine) << c.name;
    }
    EXPECT_EQ(s.puttyPublicKeyToOpenSsh("---- BEGIN SSH2 PUBLIC KEY ----\n---- END SSH2 PUBLIC KEY ----", "ssh-rsa"), "");
}

TEST(EcCurveSizes, OnlyThreeSizes)
{
    EXPECT_EQ(EcCurve::fromKeySize(256), EcCurve::nistP256);
    EXPECT_EQ(EcCurve::fromKeySize(384), EcCurve::nistP384);
    EXPECT_EQ(EcCurve::fromKeySize(521), EcCurve::nistP521);
    EXPECT_EQ(EcCurve(EcCurve::nistP521).code(), 2);
    for (int bits : {255, 0, 512, 2048}) {
        try {
            EcCurve::fromKeySize(bits);
            ADD_FAILURE() << bits;
        } catch (const SarvixArgumentError& e) {
            EXPECT_EQ(e.message(), QString("Unsupported ECDSA key size (expected 256/384/521, got %1)").arg(bits));
        }
    }
}

TEST(KeyPairStateRecord, CopyWithEqualityAndMaskedText)
{
    KeyPairState a;
    a.privateKeyString = "-----BEGIN OPENSSH PRIVATE KEY-----secret";
    a.publicKeyString = "ssh-ed25519 AAAA";
    a.passphrase = "hunter2";
    a.comment = "c";
    const KeyPairState b = a.copyWith({.md5Fingerprint = QString("AB"), .comment = KeyPairState::Text()});
    EXPECT_EQ(b.comment, std::nullopt) << "a named null replaces";
    EXPECT_EQ(b.md5Fingerprint, QString("AB"));
    EXPECT_EQ(b.publicKeyString, a.publicKeyString) << "unnamed fields keep their value";
    EXPECT_EQ(a.copyWith({}), a);
    EXPECT_NE(b, a);
    const QString text = a.toString();
    EXPECT_FALSE(text.contains("secret"));
    EXPECT_FALSE(text.contains("hunter2"));
    EXPECT_TRUE(text.contains("ssh-ed25519 AAAA"));
}

class SshKeyServiceLibrary : public ::testing::Test {
protected:
    void SetUp() override { SarvixUtils::setLibraryPathForTesting({}); }
};

TEST_F(SshKeyServiceLibrary, GeneratesWithFingerprintsPassphraseAndComment)
{
    const SshKeyService s;
    const std::optional<KeyPairState> ssh =
        runTask(s.generateSshKey(SSHKeyType::ECDSA, SSHKeyFormat::OpenSSH, " two words ", "pw", SSHKeySize::ECDSA384));
    ASSERT_TRUE(ssh.has_value());
    EXPECT_EQ(ssh->comment, QString(" two words ")) << "the comment as given, not as read back";
    EXPECT_EQ(ssh->passphrase, QString("pw"));
    EXPECT_EQ(ssh->publicKeyString->split(' ').size(), 4);
    EXPECT_EQ(ssh->sha256Fingerprint, s.computeAllFingerprints(*ssh->publicKeyString).sha256);

    const std::optional<KeyPairState> putty =
        runTask(s.generateSshKey(SSHKeyType::ED25519, SSHKeyFormat::Putty, "c", "", SSHKeySize::RSA2048));
    ASSERT_TRUE(putty.has_value());
    EXPECT_TRUE(putty->publicKeyString->startsWith("---- BEGIN SSH2 PUBLIC KEY ----"));
    EXPECT_EQ(putty->md5Fingerprint->size(), 47);
    EXPECT_EQ(putty->sha256Fingerprint,
              s.computeAllFingerprints(s.getOpenSshFromPublicKey(*putty->publicKeyString)).sha256);

    const std::optional<KeyPairState> noComment =
        runTask(s.generateSshKey(SSHKeyType::ED25519, SSHKeyFormat::OpenSSH, "", "", SSHKeySize::RSA2048));
    ASSERT_TRUE(noComment.has_value());
    EXPECT_EQ(noComment->publicKeyString->split(' ').size(), 2);
}

TEST_F(SshKeyServiceLibrary, EcdsaWithAnRsaSizeIsLoggedAndNull)
{
    EXPECT_FALSE(runTask(SshKeyService().generateSshKey(SSHKeyType::ECDSA, SSHKeyFormat::OpenSSH, "c", "", SSHKeySize::RSA2048)));
    EXPECT_TRUE(readLogFile().contains(
        "Error trying to generate key: Invalid argument(s): Unsupported ECDSA key size (expected 256/384/521, got 2048)"));
}

// ---- The passphrase dialog -----------------------------------------------------------

// Plays the user: types each passphrase and presses the primary button, then
// closes the dialog if it is still open.
class ScriptedDialog : public SmartDialogHelper::Presenter {
public:
    QStringList attempts;
    int shown = 0;
    int closedByAction = 0;
    SmartEditDialogOptions options;
    bool bodyWasHidden = false;

    QCoro::Task<SmartDialogHelper::Result> showEditDynamic(std::unique_ptr<QWidget> body,
                                                           SmartEditDialogOptions opts) override
    {
        ++shown;
        options = opts;
        SmartDialogHelper::PrimaryAction onPrimary = opts.primaryCallback;
        auto* passphraseBody = dynamic_cast<SshPassphraseDialogBody*>(body.get());
        if (!passphraseBody) {
            co_return std::nullopt;
        }
        bodyWasHidden = passphraseBody->field()->echoMode() == QLineEdit::Password;
        for (const QString& attempt : attempts) {
            passphraseBody->field()->setText(attempt);
            QCoro::Task<bool> pressed = onPrimary();
            if (co_await std::move(pressed)) {
                ++closedByAction;
                co_return std::nullopt;
            }
        }
        co_return std::nullopt;
    }
};

class RecordingFlushbar : public FlushbarHelper::Presenter {
public:
    QStringList messages;
    void showFlushbar(const QString& message, const QColor&, const FlushbarOptions&) override { messages << message; }
    QColor successColor() const override { return Qt::green; }
    QColor errorColor() const override { return Qt::red; }
};

class PassphraseDialog : public SshKeyServiceLibrary {
protected:
    void SetUp() override
    {
        SshKeyServiceLibrary::SetUp();
        SmartDialogHelper::setPresenter(&dialog);
        FlushbarHelper::setPresenter(&toasts);
    }
    void TearDown() override
    {
        SmartDialogHelper::setPresenter(nullptr);
        FlushbarHelper::setPresenter(nullptr);
    }
    ScriptedDialog dialog;
    RecordingFlushbar toasts;
};

TEST_F(PassphraseDialog, EncryptedPpk)
{
    const KeyPairState pair = SarvixUtils::generatePuttyEd25519KeyPair("c", "right one");
    const SshKeyService s;

    dialog.attempts = {"wrong"};
    EXPECT_EQ(runTask(s.generatePublicKeyFromPuttyPpkString(*pair.privateKeyString)), QString()) << "closed by the user";
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(toasts.messages, QStringList {"InvalidPassphrase"});
    EXPECT_TRUE(dialog.bodyWasHidden);
    EXPECT_EQ(dialog.options.title, "lblPrivateKeyPassphrase");
    EXPECT_EQ(dialog.options.buttonLabel, "lblOpen");
    EXPECT_EQ(dialog.options.width, 500);
    EXPECT_FALSE(dialog.options.autoCloseOnPrimaryCallback);
    EXPECT_FALSE(dialog.options.barrierDismissible);

    dialog.attempts = {"", "wrong", "right one"};
    EXPECT_EQ(runTask(s.generatePublicKeyFromPuttyPpkString(*pair.privateKeyString)), *pair.publicKeyString);
    EXPECT_EQ(dialog.closedByAction, 1);
    EXPECT_EQ(toasts.messages.size(), 3);
}

TEST_F(PassphraseDialog, EncryptedOpenSshKeyAndPlainKeys)
{
    const SshKeyService s;
    const KeyPairState encrypted = SarvixUtils::generateSshEd25519KeyPair("c", "pw");
    dialog.attempts = {"pw"};
    EXPECT_EQ(runTask(s.generatePublicKeyFromPrivatePem(*encrypted.privateKeyString)), *encrypted.publicKeyString);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(toasts.messages.isEmpty());

    // Keys without a passphrase never open the dialog.
    const KeyPairState plain = SarvixUtils::generateSshEd25519KeyPair("c", "");
    const KeyPairState plainPpk = SarvixUtils::generatePuttyEd25519KeyPair("c", "");
    EXPECT_EQ(runTask(s.generatePublicKeyFromPrivatePem(*plain.privateKeyString)), *plain.publicKeyString);
    EXPECT_EQ(runTask(s.generatePublicKeyFromPuttyPpkString(*plainPpk.privateKeyString)), *plainPpk.publicKeyString);
    EXPECT_EQ(dialog.shown, 1);
}

TEST_F(PassphraseDialog, UnreadableKeysFailWithTheCause)
{
    const SshKeyService s;
    struct Case {
        std::function<QCoro::Task<QString>()> derive;
        const char* what;
    };
    const Case cases[] = {
        {[&] { return s.generatePublicKeyFromPrivatePem("not a key"); },
         "SshFingerprintException: Error deriving public key: Exception: Pem_parse failed"},
        {[&] { return s.generatePublicKeyFromPuttyPpkString("PuTTY-User-Key-File-3: ssh-rsa\n"); },
         "SshFingerprintException: Error deriving public key: Exception: PuttyPpk_parse failed"},
    };
    for (const Case& c : cases) {
        try {
            runTask(c.derive());
            ADD_FAILURE() << c.what;
        } catch (const SshFingerprintException& e) {
            EXPECT_STREQ(e.what(), c.what);
        }
    }
    EXPECT_EQ(dialog.shown, 0);
}

TEST(SshPassphraseDialogBodyView, TogglesAndMatchesTheReviewedImage)
{
    auto l10n = std::make_shared<AppLocalizations>(UiLocale {"en", "US"});
    l10n->load();
    AppLocalizations::setCurrent(l10n);
    SshPassphraseDialogBody body;
    AppLocalizations::setCurrent(nullptr);
    body.setFont(QFont("DejaVu Sans", 10));
    body.field()->setFont(QFont("DejaVu Sans Mono", 10));
    body.resize(452, body.sizeHint().height());
    body.field()->setText("secret");
    EXPECT_EQ(body.field()->echoMode(), QLineEdit::Password);
    body.toggleButton()->click();
    EXPECT_EQ(body.field()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(body.passphrase(), "secret");
    body.toggleButton()->click();
    EXPECT_TRUE(body.isHidden());

    const QImage shot = body.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QString reference = QStringLiteral(QUENDUVAR_SOURCE_DIR "/tests/crypto/screenshots/ssh-passphrase-body.png");
    if (qEnvironmentVariableIsSet("QUENDUVAR_UPDATE_SCREENSHOTS")) {
        shot.save(reference);
    }
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << "missing reviewed image " << reference.toStdString();
    EXPECT_EQ(shot, expected.convertToFormat(QImage::Format_ARGB32)) << "differs from the reviewed image";
}

} // namespace
