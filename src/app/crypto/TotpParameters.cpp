#include "crypto/TotpParameters.h"

#include "crypto/CryptoUtils.h"
#include "crypto/OtpCode.h"

#include <QUrl>
#include <QUrlQuery>

std::optional<TotpParameters> TotpParameters::fromUrl(const QString& url)
{
    const QUrl parsed(url);
    if (!parsed.isValid()) {
        return std::nullopt;
    }
    const QUrlQuery query(parsed);
    TotpParameters p;
    const QStringList segments = parsed.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    p.accountLabel = segments.isEmpty() ? QStringLiteral("Unknown") : segments.first();
    p.secret = query.queryItemValue(QStringLiteral("secret"), QUrl::FullyDecoded).toUpper();
    if (p.secret.isEmpty()) {
        return std::nullopt;
    }
    if (!OtpCode::decodeBase32(p.secret)) {
        // Padded Base64 is accepted as well; anything else is not a secret.
        try {
            if (!p.secret.endsWith(u'=')) {
                return std::nullopt;
            }
            CryptoUtils::base64DecodeStrict(p.secret);
        } catch (const CryptoError&) {
            return std::nullopt;
        }
    }
    const QString algorithm = query.queryItemValue(QStringLiteral("algorithm"));
    p.algorithm = algorithm == u"SHA256" ? Algorithm::SHA256
        : algorithm == u"SHA512"         ? Algorithm::SHA512
                                         : Algorithm::SHA1;
    const QString issuer = query.queryItemValue(QStringLiteral("issuer"), QUrl::FullyDecoded);
    p.issuer = query.hasQueryItem(QStringLiteral("issuer")) ? issuer : QStringLiteral("Unknown");
    bool ok = false;
    const int digits = query.queryItemValue(QStringLiteral("digits")).toInt(&ok);
    p.digits = ok ? digits : 6;
    const int period = query.queryItemValue(QStringLiteral("period")).toInt(&ok);
    p.period = ok ? period : 30;
    return p;
}

std::optional<QString> TotpParameters::codeAt(qint64 unixSeconds) const
{
    if (period <= 0 || unixSeconds < 0) {
        return std::nullopt;
    }
    const auto key = OtpCode::decodeBase32(secret);
    if (!key) {
        return std::nullopt;
    }
    const auto hash = algorithm == Algorithm::SHA256 ? QCryptographicHash::Sha256
        : algorithm == Algorithm::SHA512             ? QCryptographicHash::Sha512
                                                     : QCryptographicHash::Sha1;
    return OtpCode::hotp(*key, uint64_t(unixSeconds / period), digits, hash);
}
