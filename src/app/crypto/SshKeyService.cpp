#include "crypto/SshKeyService.h"

#include "core/FlushbarHelper.h"
#include "core/LogHelper.h"
#include "core/SmartDialogHelper.h"
#include "core/Translate.h"
#include "crypto/SarvixUtils.h"
#include "crypto/SshFingerprintException.h"
#include "crypto/SshPassphraseDialogBody.h"

#include <QCoroFuture>
#include <QCryptographicHash>
#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {

const QString kSsh2Begin = QStringLiteral("---- BEGIN SSH2 PUBLIC KEY ----");

QStringList whitespaceParts(const QString& text)
{
    static const QRegularExpression kWhitespace(QStringLiteral("\\s+"));
    return text.trimmed().split(kWhitespace, Qt::SkipEmptyParts);
}

QByteArray decodeOpenSshPublicBlob(const QString& publicKey)
{
    const QStringList parts = whitespaceParts(publicKey);
    if (parts.size() < 2) {
        throw SshKeyFormatException(QStringLiteral("Invalid OpenSSH public key format"));
    }
    const auto decoded = QByteArray::fromBase64Encoding(parts.at(1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || parts.at(1).contains(u'-') || parts.at(1).contains(u'_')
        || parts.at(1).size() != parts.at(1).toLatin1().size()) {
        throw SshKeyFormatException(QStringLiteral("Invalid Base64 data"));
    }
    return *decoded;
}

QString fingerprint(const QString& publicKey, QCryptographicHash::Algorithm algorithm)
{
    const QByteArray digest = QCryptographicHash::hash(decodeOpenSshPublicBlob(publicKey), algorithm);
    return QString::fromLatin1(digest.toHex(':')).toUpper();
}

void validateKeyType(const QString& publicKey)
{
    const QStringList parts = whitespaceParts(publicKey);
    const QString type = parts.isEmpty() ? QString() : parts.first();
    if (!SshKeyService::kSupportedKeyTypes.contains(type)) {
        throw SshFingerprintException(QStringLiteral("Unsupported key type: ") + type);
    }
}

bool isSsh2Block(const QString& text)
{
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) {
        if (line.startsWith(kSsh2Begin)) {
            return true;
        }
    }
    return false;
}

// The Base64 body of an RFC 4716 block: every line that is not a marker or the comment.
QString ssh2Body(const QString& text)
{
    QString body;
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) {
        if (!line.isEmpty() && !line.startsWith(QStringLiteral("----"))
            && !line.startsWith(QStringLiteral("Comment:"))) {
            body += line;
        }
    }
    return body;
}

QString cleanBase64(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/'
            || u == '=') {
            out += c;
        }
    }
    return out;
}

QString extractKeyTypeFromBlob(const QString& base64)
{
    const auto decoded = QByteArray::fromBase64Encoding(cleanBase64(base64).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || (*decoded).size() < 4) {
        return {};
    }
    const QByteArray& blob = *decoded;
    const quint32 n = (quint32(quint8(blob[0])) << 24) | (quint32(quint8(blob[1])) << 16)
        | (quint32(quint8(blob[2])) << 8) | quint32(quint8(blob[3]));
    if (n == 0 || quint64(n) > quint64(blob.size() - 4)) {
        return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString type = utf8.decode(QByteArrayView(blob.constData() + 4, qsizetype(n)));
    return utf8.hasError() ? QString() : type;
}

QString keyTypeName(SSHKeyType type, int bits)
{
    switch (type) {
    case SSHKeyType::ED25519:
        return QStringLiteral("ssh-ed25519");
    case SSHKeyType::ECDSA:
        return QStringLiteral("ecdsa-sha2-nistp") + QString::number(bits);
    case SSHKeyType::RSA:
        break;
    }
    return QStringLiteral("ssh-rsa");
}

QCoro::Task<bool> ready(bool value)
{
    co_return value;
}

// What the worker hands back: the key pair, or the text of the failure.
struct GenerationOutcome {
    std::optional<KeyPairState> pair;
    QString error;
};

} // namespace

int sshKeySizeBits(SSHKeySize size)
{
    switch (size) {
    case SSHKeySize::RSA1024:
        return 1024;
    case SSHKeySize::RSA2048:
        return 2048;
    case SSHKeySize::RSA3072:
        return 3072;
    case SSHKeySize::RSA4096:
        return 4096;
    case SSHKeySize::RSA5120:
        return 5120;
    case SSHKeySize::RSA6144:
        return 6144;
    case SSHKeySize::RSA8192:
        return 8192;
    case SSHKeySize::ECDSA256:
        return 256;
    case SSHKeySize::ECDSA384:
        return 384;
    case SSHKeySize::ECDSA521:
        return 521;
    }
    return 0;
}

// ---- Fingerprints and public key texts ------------------------------------------------

SshFingerprintResult SshKeyService::computeAllFingerprintsResult(const QString& publicKey) const
{
    if (publicKey.trimmed().isEmpty()) {
        return {std::nullopt, QStringLiteral("Empty public key")};
    }
    try {
        validateKeyType(publicKey);
        return {computeAllFingerprints(publicKey), std::nullopt};
    } catch (const SshKeyFormatException& e) {
        return {std::nullopt, QStringLiteral("Invalid OpenSSH key format: ") + e.message()};
    } catch (const SshFingerprintException& e) {
        return {std::nullopt, e.message()};
    } catch (...) {
        return {std::nullopt, QStringLiteral("Unexpected error computing fingerprints")};
    }
}

SshFingerprints SshKeyService::computeAllFingerprints(const QString& publicKey) const
{
    return {sshMd5Fingerprint(publicKey), sshSha1Fingerprint(publicKey), sshSha256Fingerprint(publicKey)};
}

QString SshKeyService::sshMd5Fingerprint(const QString& publicKey) const
{
    return fingerprint(publicKey, QCryptographicHash::Md5);
}

QString SshKeyService::sshSha1Fingerprint(const QString& publicKey) const
{
    return fingerprint(publicKey, QCryptographicHash::Sha1);
}

QString SshKeyService::sshSha256Fingerprint(const QString& publicKey) const
{
    return fingerprint(publicKey, QCryptographicHash::Sha256);
}

std::optional<QString> SshKeyService::getComment(const QString& publicKey) const
{
    if (publicKey.isEmpty()) {
        return std::nullopt;
    }
    const QStringList parts = publicKey.split(u' ');
    if (parts.size() <= 2) {
        return std::nullopt;
    }
    return parts.mid(2).join(u' ');
}

std::pair<std::optional<QString>, bool> SshKeyService::extractCommentFromPublicKey(const QString& publicKey) const
{
    if (!isSsh2Block(publicKey)) {
        return {std::nullopt, false};
    }
    QString comment;
    const QStringList lines = publicKey.split(u'\n');
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("Comment: "))) {
            comment = line.mid(9).trimmed();
            break;
        }
    }
    if (comment.size() >= 2 && comment.startsWith(u'"') && comment.endsWith(u'"')) {
        comment = comment.mid(1, comment.size() - 2);
    }
    return {comment, true};
}

QString SshKeyService::getOpenSshFromPublicKey(const QString& publicKey) const
{
    if (!isSsh2Block(publicKey)) {
        return publicKey;
    }
    const QString body = ssh2Body(publicKey);
    const QString type = body.isEmpty() ? QString() : extractKeyTypeFromBlob(body);
    return type.isEmpty() ? QString() : type + u' ' + body;
}

QString SshKeyService::puttyPublicKeyToOpenSsh(const QString& rfc4716, const QString& keyType) const
{
    const QString body = ssh2Body(rfc4716);
    return body.isEmpty() ? QString() : keyType + u' ' + body;
}

// ---- Generation -------------------------------------------------------------------------

KeyPairState SshKeyService::generateKeyPair(SSHKeyType type, SSHKeyFormat format, const QString& comment,
                                            const QString& passphrase, SSHKeySize size)
{
    const int bits = sshKeySizeBits(size);
    const bool putty = format == SSHKeyFormat::Putty;
    switch (type) {
    case SSHKeyType::ED25519:
        return putty ? SarvixUtils::generatePuttyEd25519KeyPair(comment, passphrase)
                     : SarvixUtils::generateSshEd25519KeyPair(comment, passphrase);
    case SSHKeyType::ECDSA: {
        const EcCurve curve = EcCurve::fromKeySize(bits);
        return putty ? SarvixUtils::generatePuttyEcKeyPair(comment, curve, passphrase)
                     : SarvixUtils::generateSshEcKeyPair(comment, curve, passphrase);
    }
    case SSHKeyType::RSA:
        break;
    }
    return putty ? SarvixUtils::generatePuttyRsaKeyPair(bits, comment, passphrase)
                 : SarvixUtils::generateSshRsaKeyPair(bits, comment, passphrase);
}

QCoro::Task<std::optional<KeyPairState>> SshKeyService::generateSshKey(SSHKeyType type, SSHKeyFormat format,
                                                                       QString comment, QString passphrase,
                                                                       SSHKeySize size) const
{
    // RSA 8192 takes seconds: keep the event loop free while the library works.
    QFuture<GenerationOutcome> future = QtConcurrent::run([type, format, comment, passphrase, size] {
        GenerationOutcome outcome;
        try {
            outcome.pair = generateKeyPair(type, format, comment, passphrase, size);
        } catch (const std::exception& e) {
            outcome.error = QString::fromUtf8(e.what());
        } catch (...) {
            outcome.error = QStringLiteral("unknown error");
        }
        return outcome;
    });
    GenerationOutcome outcome = co_await std::move(future);
    if (!outcome.pair) {
        LogHelper::writeInLog(QStringLiteral("Error trying to generate key: ") + outcome.error, LogLevel::error);
        co_return std::nullopt;
    }
    const int bits = sshKeySizeBits(size);
    const QString publicText = outcome.pair->publicKeyString.value_or(QString());
    const QString oneLine = format == SSHKeyFormat::Putty ? puttyPublicKeyToOpenSsh(publicText, keyTypeName(type, bits))
                                                          : publicText;
    const SshFingerprints prints = computeAllFingerprints(oneLine);
    KeyPairState::Changes changes;
    changes.sha256Fingerprint = KeyPairState::Text(prints.sha256);
    changes.sha1Fingerprint = KeyPairState::Text(prints.sha1);
    changes.md5Fingerprint = KeyPairState::Text(prints.md5);
    changes.passphrase = KeyPairState::Text(passphrase);
    changes.comment = KeyPairState::Text(comment);
    std::optional<KeyPairState> result = outcome.pair->copyWith(changes);
    co_return result;
}

// ---- Public keys from private keys ------------------------------------------------------

QCoro::Task<QString> SshKeyService::askPassphrase(Derive derive)
{
    auto body = std::make_unique<SshPassphraseDialogBody>();
    QPointer<SshPassphraseDialogBody> field = body.get();
    auto found = std::make_shared<QString>();
    SmartDialogHelper::PrimaryAction action = [field, found, derive]() {
        QString result;
        try {
            result = derive(field ? field->passphrase() : QString());
        } catch (...) {
            result.clear(); // a wrong passphrase: say so and let the user try again
        }
        if (!result.isEmpty()) {
            *found = result;
            return ready(true);
        }
        FlushbarHelper::showFlushbar(Translate(QStringLiteral("InvalidPassphrase")), FlushbarHelper::errorColor());
        return ready(false);
    };
    SmartEditDialogOptions options;
    options.title = QStringLiteral("lblPrivateKeyPassphrase");
    options.width = 500;
    options.buttonLabel = QStringLiteral("lblOpen");
    options.autoCloseOnPrimaryCallback = false;
    options.barrierDismissible = false;
    options.primaryCallback = action;
    QCoro::Task<SmartDialogHelper::Result> shown = SmartDialogHelper::showEditDynamic(std::move(body), options);
    co_await std::move(shown);
    QString result = *found;
    co_return result;
}

QCoro::Task<QString> SshKeyService::generatePublicKeyFromPrivatePem(QString privateKey) const
{
    QString failure;
    try {
        if (SarvixUtils::privateKeyPassphraseRequirement(privateKey) != PrivateKeyPassphraseRequirement::required) {
            QString publicKey = SarvixUtils::publicKeyFromPrivatePem(privateKey);
            co_return publicKey;
        }
        QCoro::Task<QString> asked = askPassphrase(
            [privateKey](const QString& passphrase) { return SarvixUtils::publicKeyFromPrivatePem(privateKey, passphrase); });
        QString publicKey = co_await std::move(asked);
        co_return publicKey;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    throw SshFingerprintException(QStringLiteral("Error deriving public key: ") + failure);
}

QCoro::Task<QString> SshKeyService::generatePublicKeyFromPuttyPpkString(QString ppk) const
{
    QString failure;
    try {
        QString publicKey = SarvixUtils::puttyPublicKeyFromPpkString(ppk);
        co_return publicKey;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.contains(QStringLiteral("PPK is encrypted"))) {
        throw SshFingerprintException(QStringLiteral("Error deriving public key: ") + failure);
    }
    QCoro::Task<QString> asked = askPassphrase(
        [ppk](const QString& passphrase) { return SarvixUtils::puttyPublicKeyFromPpkString(ppk, passphrase); });
    QString publicKey = co_await std::move(asked);
    co_return publicKey;
}
