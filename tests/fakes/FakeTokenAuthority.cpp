#include "fakes/FakeTokenAuthority.h"

#include <QDateTime>

QString FakeTokenAuthority::makeJwt(const Json& claims)
{
    const QByteArray header = QByteArray(R"({"alg":"none","typ":"JWT"})")
                                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QByteArray payload = QByteArray::fromStdString(claims.dump())
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QString::fromLatin1(header + '.' + payload + ".fake");
}

FakeTokenAuthority::Issued FakeTokenAuthority::issue(const QString& subject, const Json& extraIdClaims)
{
    ++m_counter;
    // The real clock: tokens must outlive the test whatever clock it installs.
    const qint64 exp = QDateTime::currentSecsSinceEpoch() + 3600;
    Issued issued;
    issued.accessToken = makeJwt(Json{{"sub", subject.toStdString()}, {"exp", exp}, {"jti", m_counter}});
    issued.refreshToken = QStringLiteral("refresh-%1-%2").arg(subject).arg(m_counter);
    Json id = Json{{"sub", subject.toStdString()}, {"exp", exp}, {"name", subject.toStdString()}};
    for (auto it = extraIdClaims.begin(); it != extraIdClaims.end(); ++it) {
        id[it.key()] = it.value();
    }
    issued.idToken = makeJwt(id);
    m_access.insert(issued.accessToken);
    m_refresh.insert(issued.refreshToken, subject);
    return issued;
}

std::optional<FakeTokenAuthority::Issued> FakeTokenAuthority::refresh(const QString& refreshToken)
{
    auto it = m_refresh.find(refreshToken);
    if (it == m_refresh.end()) {
        return std::nullopt;
    }
    const QString subject = it.value();
    m_refresh.erase(it);
    return issue(subject);
}

bool FakeTokenAuthority::authorizes(const JournalEntry& request) const
{
    const QString value = request.header(QStringLiteral("Authorization")).value_or(QString());
    if (!value.startsWith(QLatin1String("Bearer "))) {
        return false;
    }
    return isAccessTokenValid(value.mid(7));
}
