#include "http/LogRedaction.h"

#include "core/OutsideJson.h"
#include "http/HttpTypes.h"

#include <QMetaEnum>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Names are split into words at "_", "-", "." and lower-to-upper case changes
// ("refresh_token", "X-OSTREL-ProviderToken", "deviceCode").
QStringList wordsOf(const QString& name)
{
    QStringList words;
    QString current;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (!c.isLetterOrNumber()) {
            if (!current.isEmpty()) {
                words << current;
                current.clear();
            }
            continue;
        }
        if (c.isUpper() && i > 0 && name[i - 1].isLower() && !current.isEmpty()) {
            words << current;
            current.clear();
        }
        current += c.toLower();
    }
    if (!current.isEmpty()) {
        words << current;
    }
    return words;
}

bool namesCredential(const QString& name, bool countCodes);

// Sign-in codes are texts; a number under a "code" name is a status or error code.
bool isCredentialMember(const QString& name, const Json& value)
{
    if (value.is_null()) {
        return false;
    }
    return namesCredential(name, !value.is_number());
}

void redactJson(Json& value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (isCredentialMember(QString::fromStdString(it.key()), it.value())) {
                it.value() = "***";
            } else {
                redactJson(it.value());
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value) {
            redactJson(item);
        }
    }
}

QString describe(const QByteArray& body, const QString& contentType)
{
    QString text = QStringLiteral("[body not shown: %1 bytes").arg(body.size());
    if (!contentType.isEmpty()) {
        text += QStringLiteral(", ") + contentType;
    }
    return text + QLatin1Char(']');
}

bool isFormType(const QString& contentType)
{
    return contentType.trimmed().startsWith(QLatin1String("application/x-www-form-urlencoded"), Qt::CaseInsensitive);
}

// "name=value&name=value" with plain field names: what a form body looks like even
// when the server does not say so.
bool looksLikeForm(const QByteArray& body)
{
    static const QRegularExpression form(
        QStringLiteral("^[A-Za-z0-9_.%+\\-\\[\\]]+=[^&=\\s]*(&[A-Za-z0-9_.%+\\-\\[\\]]+=[^&=\\s]*)*$"));
    return form.match(QString::fromLatin1(body)).hasMatch();
}

QString redactForm(const QByteArray& body)
{
    QStringList fields;
    for (const QByteArray& field : body.split('&')) {
        const qsizetype eq = field.indexOf('=');
        const QByteArray name = eq < 0 ? field : field.left(eq);
        const QString decodedName = QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(name).replace('+', ' ')));
        if (eq >= 0 && isCredentialName(decodedName)) {
            fields << QString::fromLatin1(name) + QStringLiteral("=***");
        } else {
            fields << QString::fromLatin1(field);
        }
    }
    return fields.join(QLatin1Char('&'));
}

} // namespace

bool isCredentialName(const QString& name)
{
    return namesCredential(name, true);
}

namespace {

bool namesCredential(const QString& name, bool countCodes)
{
    // Parts that mark a credential wherever they appear in a name.
    static const QLatin1String kParts[] = {
        QLatin1String("token"),      QLatin1String("password"),  QLatin1String("passwd"),
        QLatin1String("passphrase"), QLatin1String("secret"),    QLatin1String("privatekey"),
        QLatin1String("apikey"),     QLatin1String("verifier"),  QLatin1String("assertion"),
        QLatin1String("credential"), QLatin1String("passcode"),  QLatin1String("cookie"),
        QLatin1String("authorization"), QLatin1String("signature"), QLatin1String("pincode"),
        QLatin1String("mfa"),
    };
    // Short words that are credentials only as words of their own ("pin" but not "mapping").
    static const QLatin1String kWords[] = {
        QLatin1String("key"),  QLatin1String("keys"),    QLatin1String("pin"),  QLatin1String("otp"),
        QLatin1String("otps"), QLatin1String("code"),    QLatin1String("codes"), QLatin1String("session"),
        QLatin1String("sid"),  QLatin1String("hash"),    QLatin1String("auth"), QLatin1String("jwt"),
        QLatin1String("bearer"),
    };
    const QString lower = name.toLower();
    for (const QLatin1String& part : kParts) {
        if (lower.contains(part)) {
            return true;
        }
    }
    for (const QString& word : wordsOf(name)) {
        if (!countCodes && (word == QLatin1String("code") || word == QLatin1String("codes"))) {
            continue;
        }
        for (const QLatin1String& w : kWords) {
            if (word == w) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

QString bodyForLog(const QByteArray& body, const QString& contentType)
{
    if (body.isEmpty()) {
        return QStringLiteral("[empty body]");
    }
    OutsideJson::Result parsed = OutsideJson::parse(body);
    if (parsed.ok() && (parsed.value.is_object() || parsed.value.is_array())) {
        redactJson(parsed.value);
        return QString::fromStdString(parsed.value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    if (!parsed.ok() && (isFormType(contentType) || looksLikeForm(body))) {
        return redactForm(body);
    }
    return describe(body, contentType);
}

QString bodyForLog(const HttpResponse& response)
{
    return bodyForLog(response.body, response.header(QStringLiteral("Content-Type")).value_or(QString()));
}

QString bodyForLog(const PlainResponse& response)
{
    return bodyForLog(response.body, response.headers.value(QStringLiteral("content-type")));
}

QString networkErrorForLog(QNetworkReply::NetworkError error)
{
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return name != nullptr ? QString::fromLatin1(name) : QStringLiteral("NetworkError %1").arg(int(error));
}

QString errorTextForLog(const std::exception& error)
{
    if (dynamic_cast<const Json::parse_error*>(&error)) {
        return QStringLiteral("malformed answer");
    }
    if (dynamic_cast<const Json::exception*>(&error)) {
        return QStringLiteral("unexpected answer");
    }
    return QString::fromUtf8(error.what());
}
