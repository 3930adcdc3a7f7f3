#pragma once

#include "fakes/FakeHttpServer.h"
#include "fakes/FakeTokenAuthority.h"

// A fake cloud vault service (its API under "/api") with the identity
// service's token endpoint ("/auth/token") on the same host. The plaintext
// fixture is encrypted at load time with our crypto library: entry settings
// with a fresh company key, each secret with the entry's own password or
// sensitive key, and the company key for the user's key pair.
class FakeCloudService : public FakeHttpServer {
public:
    // The default fixture is tests/fixtures/cloud/varnex.json.
    explicit FakeCloudService(const QString& fixturePath = {});
    // The same from a fixture already in memory (a generated vault).
    explicit FakeCloudService(Json fixture);

    FakeTokenAuthority& tokens() { return m_tokens; }
    const Json& fixture() const { return m_fixture; }
    QByteArray companyKey() const { return m_companyKey; }
    // The key hash the service expects in "varnex-hash".
    QString varnexHash() const;
    // A token record as the cloud sign-in stores it: tokens plus "companyKey",
    // the user's private key that opens the encrypted company key.
    Json signIn();

    // The entries of a vault as the service stores them (encrypted).
    Json storedEntries(const QString& vaultId) const { return m_entries.value(vaultId); }
    // The per-entry keys, Base64.
    QString passwordKey(const QString& entryId) const { return m_passwordKeys.value(entryId); }
    QString sensitiveKey(const QString& entryId) const { return m_sensitiveKeys.value(entryId); }

    static QString defaultFixturePath();
    // A fixture file beside the default one, by its name ("varnex-broken.json").
    static QString fixturePath(const QString& name);

    // The system vault's id as the global-entries paths spell it.
    static inline const QString kSystemVaultPathId = QStringLiteral("00000000-0000-0000-0000-000000910BA1");

private:
    void encryptFixture();
    // An entry of the plaintext fixture as the service stores it. "dataForm" chooses a
    // damaged form for the tests of unreadable entries: "clear" (the settings as clear
    // JSON), "wrongKey" (encrypted with another key) or "notBase64".
    Json storedEntryOf(const Json& entry);
    void addRoutes();
    bool authorized(const JournalEntry& request) const;
    static FakeReply unauthorized();

    Json m_fixture;
    FakeTokenAuthority m_tokens;
    QByteArray m_companyKey;
    QString m_userPublicKey;  // URL-safe Base64 without padding
    QString m_userPrivateKey; // URL-safe Base64 with padding
    QString m_encryptedCompanyKey;
    QHash<QString, Json> m_entries; // vault id -> array of stored entries
    Json m_globalEntries = Json::array();
    QHash<QString, QString> m_passwordKeys;
    QHash<QString, QString> m_sensitiveKeys;
};
