#include "http/TokenRefreshHelper.h"

#include "core/Clock.h"
#include "core/Configuration.h"
#include "core/LogHelper.h"
#include "core/OutsideJson.h"
#include "http/HttpClient.h"
#include "http/HttpClientFactory.h"
#include "http/HttpTimeLimits.h"
#include "http/LogRedaction.h"

namespace {
QString setting(const QString& name, const QString& fallback = {})
{
    const QString value = Configuration().text(name).value_or(QString());
    return value.isEmpty() ? fallback : value;
}

QString memberText(const Json& record, const char* name)
{
    auto it = record.find(name);
    return it != record.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

bool hasText(const Json& record, const char* name)
{
    auto it = record.find(name);
    return it != record.end() && it->is_string() && !it->get<std::string>().empty();
}

QByteArray formEncode(const QList<QPair<QString, QString>>& fields)
{
    QByteArray out;
    for (const auto& [name, value] : fields) {
        if (!out.isEmpty()) {
            out += '&';
        }
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

// The form of the identity service's refresh-token grant.
QList<QPair<QString, QString>> identityForm(const Json& record)
{
    QList<QPair<QString, QString>> form;
    form.append({QStringLiteral("grant_type"), QStringLiteral("refresh_token")});
    form.append({QStringLiteral("refresh_token"), memberText(record, "refreshToken")});
    form.append({QStringLiteral("client_id"), setting(QStringLiteral("oidc_client_id"))});
    return form;
}

// The server's refresh-token grant.
QList<QPair<QString, QString>> ostrelForm(const Json& record, const ServerAppInfo& application)
{
    QList<QPair<QString, QString>> form;
    form.append({QStringLiteral("grant_type"), QStringLiteral("refresh_token")});
    form.append({QStringLiteral("refresh_token"), memberText(record, "refreshToken")});
    form.append({QStringLiteral("client_id"), QStringLiteral("atelion")});
    form.append({QStringLiteral("clientVersion"), application.serverVersion});
    form.append({QStringLiteral("clientApp"), QStringLiteral("Atelion")});
    form.append({QStringLiteral("platform"), QStringLiteral("Default")});
    form.append({QStringLiteral("scope"), setting(QStringLiteral("ostrel_scopes"), QStringLiteral("openid offline_access"))});
    return form;
}

std::shared_ptr<HttpClient> plainIdentityClient()
{
    HttpClientOptions options;
    options.connectTimeoutMs = HttpTimeLimits::current().connectMs;
    options.receiveTimeoutMs = HttpTimeLimits::current().cloudReceiveMs;
    options.validateStatus = &HttpClient::acceptAll;
    return HttpClient::create(options);
}
} // namespace

TokenRefreshHelper::TokenRefreshHelper(std::shared_ptr<TokenRecordStore> tokenStorage)
    : m_tokenStorage(std::move(tokenStorage))
{
}

std::optional<QUrl> TokenRefreshHelper::cleanUrl(const QString& base, const QString& path)
{
    QString text = base;
    if (!text.endsWith('/')) {
        text += '/';
    }
    text += path;
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid()) {
        return std::nullopt;
    }
    return url;
}

QCoro::Task<bool> TokenRefreshHelper::refreshTokenForApplication(QString key)
{
    try {
        HttpRegistry* registry = HttpPorts::registry();
        if (key.startsWith(AccountInfo::kTokenKeyPrefix)) {
            const QString id = key.mid(AccountInfo::kTokenKeyPrefix.size());
            std::optional<AccountInfo> account;
            try {
                if (registry) {
                    account = co_await registry->quenduvarAccount(id);
                }
            } catch (const std::exception& e) {
                LogHelper::writeAdvanced(QStringLiteral("TokenRefreshHelper._getQuenduvarAccount - Exception: ")
                                         + errorTextForLog(e));
            }
            if (!account) {
                LogHelper::writeInLog(
                    QStringLiteral("TokenRefreshHelper.refreshTokenForApplication - Quenduvar Account not found: ") + id);
                co_return false;
            }
            co_return co_await refreshQuenduvarAccountToken(*account);
        }

        bool isNumber = false;
        const qlonglong number = key.toLongLong(&isNumber);
        const QString id = isNumber ? QString::number(number) : key;
        std::optional<CloudAppInfo> cloud;
        try {
            if (registry) {
                cloud = co_await registry->businessApplication(id);
            }
        } catch (...) {
        }
        if (cloud && cloud->id == id) {
            co_return co_await refreshBusinessToken(*cloud);
        }
        std::optional<ServerAppInfo> server;
        try {
            if (registry) {
                server = co_await registry->ostrelApplication(id);
            }
        } catch (...) {
        }
        if (server && server->id == id) {
            co_return co_await refreshOstrelToken(*server);
        }
        LogHelper::writeInLog(QStringLiteral("TokenRefreshHelper.refreshTokenForApplication - No application found for id: ")
                              + key);
        co_return false;
    } catch (const std::exception& e) {
        LogHelper::writeAdvanced(QStringLiteral("TokenRefreshHelper.refreshTokenForApplication - Exception: ")
                                 + errorTextForLog(e));
    }
    co_return false;
}

QCoro::Task<bool> TokenRefreshHelper::singleFlight(QString key, Kind kind, std::function<QCoro::Task<bool>()> refresh)
{
    try {
        co_return co_await m_inFlight.run(key, std::move(refresh));
    } catch (const std::exception& e) {
        const QString name = kind == Kind::Account    ? QStringLiteral("refreshQuenduvarAccountToken")
                             : kind == Kind::Business ? QStringLiteral("refreshBusinessToken")
                                                      : QStringLiteral("refreshOstrelToken");
        LogHelper::writeAdvanced(QStringLiteral("TokenRefreshHelper.") + name + QStringLiteral(" - Exception: ")
                                 + errorTextForLog(e));
    }
    co_return false;
}

QCoro::Task<bool> TokenRefreshHelper::refreshQuenduvarAccountToken(AccountInfo account)
{
    const QString key = account.tokenStorageKey();
    const std::function<QCoro::Task<bool>()> refresh = [this, account]() { return performQuenduvarAccountRefresh(account); };
    co_return co_await singleFlight(key, Kind::Account, refresh);
}

QCoro::Task<bool> TokenRefreshHelper::refreshBusinessToken(CloudAppInfo application)
{
    if (application.id.isEmpty()) {
        LogHelper::writeInLog(QStringLiteral("TokenRefreshHelper.refreshBusinessToken - app.id is null"));
        co_return false;
    }
    const std::function<QCoro::Task<bool>()> refresh = [this, application]() { return performBusinessRefresh(application); };
    co_return co_await singleFlight(application.id, Kind::Business, refresh);
}

QCoro::Task<bool> TokenRefreshHelper::refreshOstrelToken(ServerAppInfo application)
{
    if (application.id.isEmpty()) {
        LogHelper::writeInLog(QStringLiteral("TokenRefreshHelper.refreshOstrelToken - app.id is null"));
        co_return false;
    }
    const std::function<QCoro::Task<bool>()> refresh = [this, application]() { return performOstrelRefresh(application); };
    co_return co_await singleFlight(application.id, Kind::Ostrel, refresh);
}

QCoro::Task<bool> TokenRefreshHelper::performQuenduvarAccountRefresh(AccountInfo account)
{
    const QString prefix = QStringLiteral("TokenRefreshHelper._performQuenduvarAccountRefresh");
    const QString subject = account.email;
    try {
        const QString key = account.tokenStorageKey();
        const std::optional<Json> record = co_await m_tokenStorage->getTokens(key);
        if (!record) {
            LogHelper::writeInLog(prefix + QStringLiteral(" - No tokens found for ") + subject);
            co_return false;
        }
        if (!hasText(*record, "refreshToken")) {
            LogHelper::writeInLog(prefix + QStringLiteral(" - No refresh token for ") + subject);
            co_return false;
        }
        try {
            const QString debug = memberText(*record, "debugRefreshTokenExpiry");
            const QDateTime expiry = QDateTime::fromString(debug, Qt::ISODateWithMs);
            if (!debug.isEmpty() && expiry.isValid() && expiry.toMSecsSinceEpoch() < Clock::instance().nowMs()) {
                LogHelper::writeInLog(prefix + QStringLiteral(" - Refresh token expired (debug mode) for ") + subject);
                co_return false;
            }
        } catch (...) {
        }
        const QUrl endpoint(QStringLiteral("https://") + setting(QStringLiteral("oidc_url")) + QStringLiteral("/auth/token"));
        LogHelper::writeInLog(prefix + QStringLiteral(" - Refreshing token for ") + subject + QStringLiteral(" via ")
                              + endpoint.toString());
        RefreshCall call;
        call.prefix = prefix;
        call.subject = subject;
        call.kind = Kind::Account;
        call.key = account.tokenStorageKey();
        call.record = *record;
        call.client = plainIdentityClient();
        call.endpoint = endpoint;
        call.form = identityForm(*record);
        co_return co_await postRefresh(call);
    } catch (const std::exception& e) {
        LogHelper::writeAdvanced(prefix + QStringLiteral(" - Exception: ") + errorTextForLog(e));
    }
    co_return false;
}

QCoro::Task<std::optional<Json>> TokenRefreshHelper::dataSourceRecord(QString key, QString prefix, QString subject)
{
    std::optional<Json> record = co_await m_tokenStorage->getTokens(key);
    if (!record) {
        LogHelper::writeAdvanced(prefix + QStringLiteral(" - No tokens found for ") + subject);
        co_return std::nullopt;
    }
    if (!hasText(*record, "refreshToken")) {
        LogHelper::writeAdvanced(prefix + QStringLiteral(" - No refresh token found for ") + subject);
        co_return std::nullopt;
    }
    co_return record;
}

QCoro::Task<bool> TokenRefreshHelper::performBusinessRefresh(CloudAppInfo application)
{
    const QString prefix = QStringLiteral("TokenRefreshHelper._performBusinessRefresh");
    const QString subject = QStringLiteral("app ") + application.id;
    try {
        const std::optional<Json> record = co_await dataSourceRecord(application.id, prefix, subject);
        if (!record) {
            co_return false;
        }
        const QUrl endpoint(QStringLiteral("https://") + setting(QStringLiteral("oidc_url")) + QStringLiteral("/auth/token"));
        RefreshCall call;
        call.prefix = prefix;
        call.subject = subject;
        call.kind = Kind::Business;
        call.key = application.id;
        call.record = *record;
        call.client = plainIdentityClient();
        call.endpoint = endpoint;
        call.form = identityForm(*record);
        co_return co_await postRefresh(call);
    } catch (const std::exception& e) {
        LogHelper::writeAdvanced(prefix + QStringLiteral(" - Exception: ") + errorTextForLog(e));
    }
    co_return false;
}

QCoro::Task<bool> TokenRefreshHelper::performOstrelRefresh(ServerAppInfo application)
{
    const QString prefix = QStringLiteral("TokenRefreshHelper._performOstrelRefresh");
    const QString subject = QStringLiteral("app ") + application.id;
    try {
        const std::optional<Json> record = co_await dataSourceRecord(application.id, prefix, subject);
        if (!record) {
            co_return false;
        }
        const std::optional<QUrl> endpoint =
            cleanUrl(application.accessUri, setting(QStringLiteral("ostrel_token_url"), QStringLiteral("api/connect/token")));
        if (!endpoint || endpoint->scheme().isEmpty() || endpoint->host().isEmpty()) {
            LogHelper::writeInLog(prefix + QStringLiteral(" - Invalid token endpoint for ") + subject);
            co_return false;
        }
        RefreshCall call;
        call.prefix = prefix;
        call.subject = subject;
        call.kind = Kind::Ostrel;
        call.key = application.id;
        call.record = *record;
        call.client = HttpClientFactory::createUnauthenticatedOstrelClient();
        call.endpoint = *endpoint;
        call.form = ostrelForm(*record, application);
        co_return co_await postRefresh(call);
    } catch (const std::exception& e) {
        LogHelper::writeAdvanced(prefix + QStringLiteral(" - Exception: ") + errorTextForLog(e));
    }
    co_return false;
}

QCoro::Task<bool> TokenRefreshHelper::postRefresh(const RefreshCall& call)
{
    const QString& prefix = call.prefix;
    const QString& subject = call.subject;
    const Kind kind = call.kind;
    const QString& key = call.key;
    const Json& record = call.record;
    HttpRequest request;
    request.method = "POST";
    request.url = call.endpoint.toString();
    request.headers.set(QStringLiteral("Accept"), QStringLiteral("application/json"));
    request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));
    request.body = formEncode(call.form);
    HttpOutcome outcome = co_await call.client->send(request);
    if (!outcome.ok()) {
        throw std::runtime_error(outcome.error->toString().toStdString());
    }
    const HttpResponse& response = *outcome.response;
    if (response.status != 200 || response.body.isEmpty()) {
        // A refused refresh leaves the stored record as it was.
        LogHelper::writeInLog(prefix + QStringLiteral(" - Refresh failed with status ")
                              + QString::number(response.status.value_or(0)) + QStringLiteral(" for ") + subject
                              + QStringLiteral(": ")
                              + (response.body.isEmpty() ? QStringLiteral("no body") : bodyForLog(response)));
        co_return false;
    }
    const std::optional<Json> parsed = OutsideJson::tryParse(response.body);
    if (!parsed) {
        // The reader's own message would quote the answer, which holds the tokens.
        LogHelper::writeInLog(prefix + QStringLiteral(" - malformed answer for ") + subject);
        co_return false;
    }
    const Json& answer = *parsed;
    if (!answer.is_object() || !answer.contains("access_token") || !answer["access_token"].is_string()) {
        LogHelper::writeInLog(prefix + QStringLiteral(" - Response missing access_token for ") + subject);
        co_return false;
    }
    Json next = record;
    next["accessToken"] = answer["access_token"];
    if (answer.contains("refresh_token") && answer["refresh_token"].is_string()) {
        next["refreshToken"] = answer["refresh_token"];
    }
    if (answer.contains("id_token") && answer["id_token"].is_string()) {
        next["idToken"] = answer["id_token"];
    }
    if (kind == Kind::Account) {
        const QDateTime inOneHour = QDateTime::fromMSecsSinceEpoch(Clock::instance().nowMs() + 3'600'000).toLocalTime();
        next["expiresAt"] = inOneHour.toString(Qt::ISODateWithMs).toStdString();
        next.erase("debugAccessTokenExpiry");
        next.erase("debugRefreshTokenExpiry");
    }
    co_await m_tokenStorage->saveTokens(key, next);
    if (kind == Kind::Account) {
        if (HttpRegistry* registry = HttpPorts::registry()) {
            const QString accountId = key.mid(AccountInfo::kTokenKeyPrefix.size());
            const QString now = Clock::instance().nowUtc().toString(Qt::ISODateWithMs);
            co_await registry->setAccountLastAuthenticated(accountId, now);
        }
        LogHelper::writeInLog(prefix + QStringLiteral(" - Token refreshed successfully for ") + subject);
    }
    co_return true;
}
