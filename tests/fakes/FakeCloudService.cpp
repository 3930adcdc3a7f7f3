#include "fakes/FakeCloudService.h"

#include "crypto/CryptoUtils.h"
#include "core/Json.h"

#include <QCryptographicHash>
#include <QFile>

namespace {
QString text(const Json& value, const char* name)
{
    auto it = value.find(name);
    return it != value.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

QByteArray randomKey()
{
    return QCoro::waitFor(CryptoUtils::generateKey(32));
}

QString encryptToBase64(const QByteArray& plain, const QByteArray& key)
{
    const std::optional<QByteArray> cipher = CryptoUtils::encryptDataSync(CryptoValue(plain), CryptoValue(key));
    if (!cipher) {
        throw std::runtime_error("the crypto library could not encrypt a fixture value");
    }
    return QString::fromLatin1(cipher->toBase64());
}

// Puts a value at a dotted member path, creating the objects on the way.
void setAtPath(Json& root, const QString& path, const Json& value)
{
    Json* node = &root;
    const QStringList parts = path.split('.');
    for (int i = 0; i < parts.size() - 1; ++i) {
        const std::string key = parts[i].toStdString();
        if (!node->contains(key) || !(*node)[key].is_object()) {
            (*node)[key] = Json::object();
        }
        node = &(*node)[key];
    }
    (*node)[parts.last().toStdString()] = value;
}
} // namespace

QString FakeCloudService::defaultFixturePath()
{
    return QStringLiteral(QUENDUVAR_FIXTURES_DIR) + QStringLiteral("/cloud/varnex.json");
}

FakeCloudService::FakeCloudService(const QString& fixturePath)
    : m_fixture(loadFixture(fixturePath.isEmpty() ? defaultFixturePath() : fixturePath))
{
    encryptFixture();
    addRoutes();
}

FakeCloudService::FakeCloudService(Json fixture) : m_fixture(std::move(fixture))
{
    encryptFixture();
    addRoutes();
}

QString FakeCloudService::fixturePath(const QString& name)
{
    return QStringLiteral(QUENDUVAR_FIXTURES_DIR) + QStringLiteral("/cloud/") + name;
}

QString FakeCloudService::varnexHash() const
{
    const QByteArray digest = QCryptographicHash::hash(m_companyKey, QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.right(5).toBase64());
}

void FakeCloudService::encryptFixture()
{
    m_companyKey = randomKey();
    const Json pair = Json::parse(QCoro::waitFor(CryptoUtils::generateKeyPair()).toStdString());
    m_userPublicKey = text(pair, "publicKey");
    m_userPrivateKey = text(pair, "privateKey");
    const QByteArray publicKey =
        QByteArray::fromBase64(CryptoUtils::addPaddingToBase64String(m_userPublicKey).toLatin1(), QByteArray::Base64UrlEncoding);
    const std::optional<QByteArray> sealed = QCoro::waitFor(CryptoUtils::encryptAssymetric(m_companyKey, publicKey));
    if (!sealed) {
        throw std::runtime_error("the crypto library could not seal the company key");
    }
    m_encryptedCompanyKey = QString::fromLatin1(sealed->toBase64());

    for (const auto& vault : m_fixture.value("vaults", Json::array())) {
        Json stored = Json::array();
        for (const auto& entry : vault.value("entries", Json::array()))
            stored.push_back(storedEntryOf(entry));
        m_entries.insert(text(vault, "id"), stored);
    }
    for (const auto& entry : m_fixture.value("globalEntries", Json::array()))
        m_globalEntries.push_back(storedEntryOf(entry));
}

Json FakeCloudService::storedEntryOf(const Json& entry)
{
    const QString id = text(entry, "id");
    const QByteArray passwordKey = randomKey();
    const QByteArray sensitiveKey = randomKey();
    m_passwordKeys.insert(id, QString::fromLatin1(passwordKey.toBase64()));
    m_sensitiveKeys.insert(id, QString::fromLatin1(sensitiveKey.toBase64()));

    Json settings = entry.value("settings", Json::object());
    for (const auto& secret : entry.value("secrets", Json::array())) {
        const bool isPassword = text(secret, "kind") == QLatin1String("password");
        Json protectedValue = Json::object();
        protectedValue["Data"] =
            encryptToBase64(text(secret, "value").toUtf8(), isPassword ? passwordKey : sensitiveKey).toStdString();
        protectedValue["Type"] = isPassword ? 1 : 0;
        setAtPath(settings, text(secret, "path"), protectedValue.dump());
    }

    Json metadata = Json::object();
    metadata["name"] = entry.value("name", Json());
    metadata["parentId"] = entry.value("parentId", Json());
    metadata["connectionType"] = entry.value("connectionType", 0);
    metadata["type"] = entry.value("type", 0);
    for (const char* key : {"description", "permissions"})
        if (entry.contains(key))
            metadata[key] = entry[key];
    Json out = Json::object();
    if (!entry.value("id", Json()).is_null())
        out["id"] = id.toStdString();
    const QString form = text(entry, "dataForm");
    const QByteArray plain = QByteArray::fromStdString(settings.dump());
    if (form == QLatin1String("clear"))
        out["data"] = settings.dump(2);
    else if (form == QLatin1String("wrongKey"))
        out["data"] = encryptToBase64(plain, randomKey()).toStdString();
    else if (form == QLatin1String("notBase64"))
        out["data"] = "%% not base64 %%";
    else
        out["data"] = encryptToBase64(plain, m_companyKey).toStdString();
    out["metadata"] = metadata;
    for (const char* key : {"audit", "aggregatedUserPermissions", "attachments", "version"})
        if (entry.contains(key))
            out[key] = entry[key];
    return out;
}

Json FakeCloudService::signIn()
{
    const auto issued = m_tokens.issue(text(m_fixture["user"], "email"));
    Json record = Json::object();
    record["accessToken"] = issued.accessToken.toStdString();
    record["refreshToken"] = issued.refreshToken.toStdString();
    record["idToken"] = issued.idToken.toStdString();
    record["companyKey"] = m_userPrivateKey.toStdString();
    return record;
}

bool FakeCloudService::authorized(const JournalEntry& request) const
{
    return m_tokens.authorizes(request);
}

FakeReply FakeCloudService::unauthorized()
{
    return FakeReply::json(Json{{"message", "Unauthorized"}}, 401);
}

void FakeCloudService::addRoutes()
{
    route("GET", "/api/server-configurations",
          [this](const RouteRequest&) { return FakeReply::json(m_fixture.value("serverConfigurations", Json::object())); });

    // The identity service's token endpoint.
    route("POST", "/auth/token", [this](const RouteRequest& r) {
        if (r.entry.formValue(QStringLiteral("grant_type")) != QLatin1String("refresh_token")) {
            return FakeReply::json(Json{{"error", "unsupported_grant_type"}}, 400);
        }
        const auto issued = m_tokens.refresh(r.entry.formValue(QStringLiteral("refresh_token")));
        if (!issued) {
            return FakeReply::json(Json{{"error", "invalid_grant"}}, 400);
        }
        Json answer = Json::object();
        answer["access_token"] = issued->accessToken.toStdString();
        answer["refresh_token"] = issued->refreshToken.toStdString();
        answer["id_token"] = issued->idToken.toStdString();
        answer["expires_in"] = 3600;
        return FakeReply::json(answer);
    });

    // Every other route wants a valid bearer token, and refuses a stale key
    // hash with the number 36 when the client sends one.
    auto guarded = [this](Handler handler) {
        return [this, handler](const RouteRequest& r) {
            if (!authorized(r.entry)) {
                return unauthorized();
            }
            const auto hash = r.entry.header(QStringLiteral("varnex-hash"));
            if (hash && *hash != varnexHash()) {
                return FakeReply::text("36", 403, "application/json");
            }
            return handler(r);
        };
    };

    route("POST", "/api/authentication/pre-login", guarded([this](const RouteRequest&) {
              Json answer = Json::object();
              answer["authenticatedUser"] = m_fixture.value("user", Json::object());
              answer["canUseEmergencyKey"] = false;
              answer["emergencyKeyVersion"] = 0;
              answer["encryptedVarnexKey"] = m_encryptedCompanyKey.toStdString();
              return FakeReply::json(answer);
          }));
    route("GET", "/api/version", guarded([this](const RouteRequest&) {
              return FakeReply::text(QByteArray::fromStdString(m_fixture.value("version", std::string("1.0.0"))));
          }));
    route("GET", "/api/users/current",
          guarded([this](const RouteRequest&) { return FakeReply::json(m_fixture.value("user", Json::object())); }));
    route("GET", "/api/vaults/public", guarded([this](const RouteRequest&) {
              return FakeReply::json(m_fixture.value("publicVaults", Json::array()));
          }));
    route("GET", "/api/transaction-states", guarded([this](const RouteRequest&) {
              // Each vault's tick, from the fixture (1 when it gives none).
              Json vaults = Json::object();
              for (const auto& vault : m_fixture.value("vaults", Json::array())) {
                  const std::string id = vault.value("id", std::string());
                  vaults[id] = Json{{"vaultId", id}, {"id", "t-" + id}, {"tick", vault.value("tick", 1)}};
              }
              return FakeReply::json(Json{{"vaults", vaults}, {"system", {{"id", "system"}, {"tick", m_fixture.value("systemTick", 1)}}}});
          }));
    route("GET", "/api/vaults/" + kSystemVaultPathId + "/global-entries",
          guarded([this](const RouteRequest&) { return FakeReply::json(m_globalEntries); }));
    route("PUT", "/api/vaults/" + kSystemVaultPathId + "/global-entries/{entryId}/global-template",
          guarded([](const RouteRequest& r) {
              Json entry = Json::parse(r.entry.body.toStdString(), nullptr, false);
              if (!entry.is_object())
                  return FakeReply::json(Json{{"message", "Bad entry"}}, 400);
              entry["id"] = r.param(QStringLiteral("entryId")).toStdString();
              return FakeReply::json(entry);
          }));
    // Copy and move: the requested entries are created in the destination vault (a move
    // also removes the originals from the source) and answered as stored.
    auto transfer = [this](const RouteRequest& r, bool move) {
        const Json request = Json::parse(r.entry.body.toStdString(), nullptr, false);
        if (!request.is_object())
            return FakeReply::json(Json{{"message", "Bad request"}}, 400);
        const QString destination = text(request, "destinationVaultId");
        const QString source = text(request, "sourceVaultId");
        if (!m_entries.contains(destination))
            return FakeReply::json(Json{{"message", "Vault not found"}}, 404);
        Json requests = Json::array();
        if (request.value("mainEntryRequest", Json()).is_object())
            requests.push_back(request["mainEntryRequest"]);
        for (const auto& item : request.value("destinationEntryRequests", Json()).is_array()
                 ? request["destinationEntryRequests"]
                 : Json::array())
            requests.push_back(item);
        Json answer = Json::array();
        Json& stored = m_entries[destination];
        for (const auto& item : requests) {
            const Json entry = item.value("entry", Json());
            if (!entry.is_object())
                continue;
            stored.push_back(entry);
            answer.push_back(entry);
            if (move) {
                const std::string original = item.value("originalId", std::string());
                Json& from = m_entries[source];
                for (auto it = from.begin(); it != from.end(); ++it) {
                    if (it->value("id", std::string()) == original) {
                        from.erase(it);
                        break;
                    }
                }
            }
        }
        return FakeReply::json(answer);
    };
    route("POST", "/api/vault-operations/copy", guarded([transfer](const RouteRequest& r) { return transfer(r, false); }));
    route("POST", "/api/vault-operations/move", guarded([transfer](const RouteRequest& r) { return transfer(r, true); }));
    route("GET", "/api/vaults/{vaultId}", guarded([this](const RouteRequest& r) {
              for (const auto& vault : m_fixture.value("vaults", Json::array())) {
                  if (text(vault, "id") == r.param(QStringLiteral("vaultId"))) {
                      Json copy = vault;
                      copy.erase("entries");
                      copy.erase("tick");
                      return FakeReply::json(copy);
                  }
              }
              return FakeReply::json(Json{{"message", "Vault not found"}}, 404);
          }));
    route("GET", "/api/vaults", guarded([this](const RouteRequest&) {
              Json vaults = Json::array();
              for (const auto& vault : m_fixture.value("vaults", Json::array())) {
                  Json copy = vault;
                  copy.erase("entries");
                  copy.erase("tick");
                  vaults.push_back(copy);
              }
              return FakeReply::json(vaults);
          }));
    auto entriesOf = [this](const RouteRequest& r) {
        const QString vaultId = r.param(QStringLiteral("vaultId"));
        if (!m_entries.contains(vaultId)) {
            return FakeReply::json(Json{{"message", "Vault not found"}}, 404);
        }
        return FakeReply::json(m_entries.value(vaultId));
    };
    route("GET", "/api/vaults/{vaultId}/entries", guarded(entriesOf));
    route("GET", "/api/offline/vaults/{vaultId}/entries", guarded([this](const RouteRequest& r) {
              // The offline copy carries the entry keys in its metadata.
              Json list = m_entries.value(r.param(QStringLiteral("vaultId")), Json::array());
              for (auto& entry : list) {
                  const QString id = text(entry, "id");
                  entry["metadata"]["passwordKey"] = m_passwordKeys.value(id).toStdString();
                  entry["metadata"]["sensitiveKey"] = m_sensitiveKeys.value(id).toStdString();
              }
              return FakeReply::json(list);
          }));
    route("GET", "/api/vaults/{vaultId}/entries/{entryId}", guarded([this](const RouteRequest& r) {
              for (const auto& entry : m_entries.value(r.param(QStringLiteral("vaultId")), Json::array())) {
                  if (text(entry, "id") == r.param(QStringLiteral("entryId"))) {
                      return FakeReply::json(entry);
                  }
              }
              return FakeReply::json(Json{{"message", "Entry not found"}}, 404);
          }));
    route("GET", "/api/vaults/{vaultId}/Entries/{entryId}/password-key", guarded([this](const RouteRequest& r) {
              const QString id = r.param(QStringLiteral("entryId"));
              if (!m_passwordKeys.contains(id)) {
                  return FakeReply::json(Json{{"message", "Entry not found"}}, 404);
              }
              return FakeReply::json(Json{{"passwordKey", m_passwordKeys.value(id).toStdString()}});
          }));
    route("GET", "/api/vaults/{vaultId}/Entries/{entryId}/sensitive-key", guarded([this](const RouteRequest& r) {
              const QString id = r.param(QStringLiteral("entryId"));
              if (!m_sensitiveKeys.contains(id)) {
                  return FakeReply::json(Json{{"message", "Entry not found"}}, 404);
              }
              return FakeReply::json(Json{{"sensitiveKey", m_sensitiveKeys.value(id).toStdString()}});
          }));
}
