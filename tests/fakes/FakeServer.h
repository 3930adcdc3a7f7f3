#pragma once

#include "fakes/FakeHttpServer.h"
#include "fakes/FakeTokenAuthority.h"

// A fake self-hosted server (its REST API under "/api"), loaded from a
// plaintext fixture. Server entries travel as plain JSON over the wire.
class FakeServer : public FakeHttpServer {
public:
    // The default fixture is tests/fixtures/server/ostrel.json.
    explicit FakeServer(const QString& fixturePath = {});

    FakeTokenAuthority& tokens() { return m_tokens; }
    const Json& fixture() const { return m_fixture; }
    // A token record as a signed-in client would store it.
    Json signIn(const QString& user = QStringLiteral("alice"));

    static QString defaultFixturePath();

private:
    void addRoutes();
    FakeReply envelope(const Json& data) const;

    Json m_fixture;
    FakeTokenAuthority m_tokens;
    QSet<QString> m_deviceCodes;
    int m_deviceCounter = 0;
};
