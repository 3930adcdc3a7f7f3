#pragma once

#include "fakes/FakeHttpServer.h"

#include <QSet>

// The tokens a fake back end hands out and accepts. Access tokens look like
// JWTs (unsigned) with an "exp" claim; refresh tokens are opaque. Tests expire
// the access tokens to make every request meet 401, or revoke the refresh
// tokens to make the refresh fail.
class FakeTokenAuthority {
public:
    struct Issued {
        QString accessToken;
        QString refreshToken;
        QString idToken;
    };

    Issued issue(const QString& subject, const Json& extraIdClaims = Json::object());
    // Refresh-token grant: new tokens (the old refresh token is spent), or none.
    std::optional<Issued> refresh(const QString& refreshToken);

    bool isAccessTokenValid(const QString& token) const { return m_access.contains(token); }
    // True when the request carries "Authorization: Bearer <valid token>".
    bool authorizes(const JournalEntry& request) const;

    void expireAccessTokens() { m_access.clear(); }
    void revokeRefreshTokens() { m_refresh.clear(); }
    int issuedCount() const { return m_counter; }

    static QString makeJwt(const Json& claims);

private:
    QSet<QString> m_access;
    QHash<QString, QString> m_refresh; // refresh token -> subject
    int m_counter = 0;
};
