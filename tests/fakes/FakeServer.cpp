#include "fakes/FakeServer.h"

#include <QFile>

namespace {
Json tokenAnswer(const FakeTokenAuthority::Issued& issued)
{
    Json answer = Json::object();
    answer["access_token"] = issued.accessToken.toStdString();
    answer["refresh_token"] = issued.refreshToken.toStdString();
    answer["id_token"] = issued.idToken.toStdString();
    answer["token_type"] = "Bearer";
    answer["expires_in"] = 3600;
    return answer;
}

FakeReply unauthorized()
{
    return FakeReply::json(Json{{"message", "Unauthorized"}}, 401);
}
} // namespace

QString FakeServer::defaultFixturePath()
{
    return QStringLiteral(QUENDUVAR_FIXTURES_DIR) + QStringLiteral("/server/ostrel.json");
}

FakeServer::FakeServer(const QString& fixturePath)
    : m_fixture(loadFixture(fixturePath.isEmpty() ? defaultFixturePath() : fixturePath))
{
    addRoutes();
}

Json FakeServer::signIn(const QString& user)
{
    const auto issued = m_tokens.issue(user);
    Json record = Json::object();
    record["accessToken"] = issued.accessToken.toStdString();
    record["refreshToken"] = issued.refreshToken.toStdString();
    record["idToken"] = issued.idToken.toStdString();
    return record;
}

FakeReply FakeServer::envelope(const Json& data) const
{
    Json answer = Json::object();
    answer["result"] = 1;
    answer["data"] = data;
    return FakeReply::json(answer);
}

void FakeServer::addRoutes()
{
    route("HEAD", "/", [](const RouteRequest&) { return FakeReply::empty(200); });
    route("GET", "/", [](const RouteRequest&) { return FakeReply::text("ok"); });
    route("GET", "/api/public-instance-information",
          [this](const RouteRequest&) { return envelope(m_fixture.value("instance", Json::object())); });

    // Device authorization grant, approved at once.
    route("POST", "/api/connect/device", [this](const RouteRequest&) {
        const QString code = QStringLiteral("device-%1").arg(++m_deviceCounter);
        m_deviceCodes.insert(code);
        Json answer = Json::object();
        answer["device_code"] = code.toStdString();
        answer["user_code"] = "ABCD-EFGH";
        answer["verification_uri"] = (baseUrl() + "/connect/verify").toStdString();
        answer["verification_uri_complete"] = (baseUrl() + "/connect/verify?code=ABCD-EFGH").toStdString();
        answer["expires_in"] = 300;
        answer["interval"] = 1;
        return FakeReply::json(answer);
    });
    route("POST", "/api/connect/token", [this](const RouteRequest& r) {
        const QString grant = r.entry.formValue(QStringLiteral("grant_type"));
        if (grant == QLatin1String("refresh_token")) {
            const auto issued = m_tokens.refresh(r.entry.formValue(QStringLiteral("refresh_token")));
            if (!issued) {
                return FakeReply::json(Json{{"error", "invalid_grant"}}, 400);
            }
            return FakeReply::json(tokenAnswer(*issued));
        }
        const QString device = r.entry.formValue(QStringLiteral("device_code"));
        if (!m_deviceCodes.remove(device)) {
            return FakeReply::json(Json{{"error", "invalid_grant"}}, 400);
        }
        const std::string user = m_fixture.value("user", Json::object()).value("name", std::string("alice"));
        return FakeReply::json(tokenAnswer(m_tokens.issue(QString::fromStdString(user))));
    });

    route("GET", "/api/data-source-settings", [this](const RouteRequest& r) {
        if (!m_tokens.authorizes(r.entry)) {
            return unauthorized();
        }
        return envelope(m_fixture.value("dataSourceSettings", Json::object()));
    });
    route("GET", "/api/security/repositories", [this](const RouteRequest& r) {
        if (!m_tokens.authorizes(r.entry)) {
            return unauthorized();
        }
        Json vaults = Json::array();
        for (const auto& vault : m_fixture.value("vaults", Json::array())) {
            Json copy = vault;
            copy.erase("entries");
            vaults.push_back(copy);
        }
        return envelope(vaults);
    });
    route("GET", "/api/vaults/{vaultId}/entries", [this](const RouteRequest& r) {
        if (!m_tokens.authorizes(r.entry)) {
            return unauthorized();
        }
        for (const auto& vault : m_fixture.value("vaults", Json::array())) {
            if (QString::fromStdString(vault.value("id", std::string())) == r.param("vaultId")) {
                return FakeReply::json(vault.value("entries", Json::array()));
            }
        }
        return FakeReply::json(Json{{"message", "Vault not found"}}, 404);
    });
}
