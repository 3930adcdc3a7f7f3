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
        for (const auto& entry : vault.value("entries", Json::array())) {
            const QString id = text(entry, "id");
            const QByteArray passwordKey = randomKey();
            const QByteArray sensitiveKey = randomKey();
            m_passwordKeys.insert(id, QString::fromLatin1(passwordKey.toBase64()));
            m_sensitiveKeys.insert(id, QString::fromLatin1(sensitiveKey.toBase64()));

            Json settings = entry.value("settings", Json::object());
            for (const auto& secret : entry.value("secrets", Json::array())) {
                const bool isPassword = text(secret, "kind") == QLatin1String("password");
                Json protectedValue = Json::object();
                protectedValue["Data"] = encryptToBase64(text(secret, "value").toUtf8(), isPassword ? passwordKey : sensitiveKey)
                                             .toStdString();
                protectedValue["Type"] = isPassword ? 1 : 0;
                setAtPath(settings, text(secret, "path"), protectedValue.dump());
            }

            Json metadata = Json::object();
            metadata["name"] = entry.value("name", Json());
            metadata["parentId"] = entry.value("parentId", Json());
            metadata["connectionType"] = entry.value("connectionType", 0);
            metadata["type"] = entry.value("type", 0);
            Json out = Json::object();
            out["id"] = id.toStdString();
            out["data"] = encryptToBase64(QByteArray::fromStdString(settings.dump()), m_companyKey).toStdString();
            out["metadata"] = metadata;
            stored.push_back(out);
        }
        m_entries.insert(text(vault, "id"), stored);
    }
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
    route("GET", "/api/vaults", guarded([this](const RouteRequest&) {
              Json vaults = Json::array();
              for (const auto& vault : m_fixture.value("vaults", Json::array())) {
                  Json copy = vault;
                  copy.erase("entries");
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
