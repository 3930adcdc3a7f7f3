#include "crypto/TotpParameters.h"

#include "crypto/OtpCode.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// Label and issuer are written as URL text; blanks and "&" are encoded.
QString encodeComponent(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

std::optional<TotpParameters> TotpParameters::fromUrl(const QString& url)
{
    const QUrl parsed(url);
    if (!parsed.isValid()) {
        return std::nullopt;
    }
    const QUrlQuery query(parsed);
    TotpParameters p;
    const QStringList segments = parsed.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    p.label = segments.isEmpty() ? QStringLiteral("Unknown") : segments.first();
    p.secret = query.queryItemValue(QStringLiteral("secret"), QUrl::FullyDecoded).toUpper();
    if (p.secret.isEmpty()) {
        return std::nullopt;
    }
    if (!isValidBase32(p.secret) && !isValidBase64Padded(p.secret)) {
        return std::nullopt;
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

QString TotpParameters::algorithmName(Algorithm algorithm)
{
    switch (algorithm) {
    case Algorithm::SHA256:
        return QStringLiteral("SHA256");
    case Algorithm::SHA512:
        return QStringLiteral("SHA512");
    case Algorithm::SHA1:
        break;
    }
    return QStringLiteral("SHA1");
}

QString TotpParameters::urlFromParameters(const TotpParameters& p)
{
    return QStringLiteral("otpauth://totp/") + encodeComponent(p.label) + QStringLiteral("?secret=") +
           encodeComponent(p.secret) + QStringLiteral("&issuer=") + encodeComponent(p.issuer) +
           QStringLiteral("&algorithm=") + algorithmName(p.algorithm) + QStringLiteral("&digits=") +
           QString::number(p.digits) + QStringLiteral("&period=") + QString::number(p.period);
}

bool TotpParameters::isValidBase32(const QString& text)
{
    QString body = text;
    while (body.size() % 8 != 0)
        body.append(u'=');
    // Padding stands only at the end, and leaves a whole number of bytes.
    qsizetype data = body.size();
    while (data > 0 && body[data - 1] == u'=')
        --data;
    static const int kValidTail[] = {1, 0, 1, 0, 1, 1, 0, 1}; // by data characters in the last block
    if (!kValidTail[data % 8])
        return false;
    for (qsizetype i = 0; i < data; ++i) {
        const char16_t u = body[i].unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= '2' && u <= '7')))
            return false;
    }
    return true;
}

bool TotpParameters::isValidBase64Padded(const QString& text)
{
    if (text.size() % 4 != 0)
        return false;
    qsizetype data = text.size();
    int padding = 0;
    while (data > 0 && text[data - 1] == u'=' && padding < 2) {
        --data;
        ++padding;
    }
    for (qsizetype i = 0; i < data; ++i) {
        const char16_t u = text[i].unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' ||
                        u == '/';
        if (!ok)
            return false;
    }
    return true;
}
