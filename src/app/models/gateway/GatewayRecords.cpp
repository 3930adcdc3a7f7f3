#include "models/gateway/GatewayRecords.h"

#include "models/RecordExtras.h"
#include "models/RecordRules.h"

#include <QUrl>

namespace models {

namespace {
constexpr auto kExact = RecordOptions::KeyLookup::Exact;
} // namespace

QV_DEFINE_RECORD(GatewayMetadata, QV_FIELDS_GatewayMetadata, .keyLookup = kExact)
QV_RECORD_EXTRAS(GatewayMetadata, .readDefaults = R"({"version": 1, "forceVirtual": false})")
QV_DEFINE_RECORD(GatewayPermissions, QV_FIELDS_GatewayPermissions, .keyLookup = kExact)
QV_RECORD_EXTRAS(GatewayPermissions, .readDefaults = R"({"groupIds": [], "userIds": [], "vaultIds": []})")
QV_DEFINE_RECORD(Gateway, QV_FIELDS_Gateway, .keyLookup = kExact)
QV_RECORD_EXTRAS(Gateway, .readDefaults = R"({"id": ""})")
QV_DEFINE_RECORD(GatewayPrivateKey, QV_FIELDS_GatewayPrivateKey, .keyLookup = kExact)
QV_DEFINE_RECORD(GatewaySessionMetadata, QV_FIELDS_GatewaySessionMetadata, .keyLookup = kExact)
QV_DEFINE_RECORD(GatewaySession, QV_FIELDS_GatewaySession, .keyLookup = kExact)
QV_RECORD_EXTRAS(GatewaySession, .readDefaults = R"({"hasGatewayRecording": false})")
QV_DEFINE_RECORD(DecryptedSession, QV_FIELDS_DecryptedSession, .keyLookup = kExact)
QV_RECORD_EXTRAS(DecryptedSession, .readDefaults = R"({"hasGatewayRecording": false})")
QV_DEFINE_RECORD(InitiateGatewaySessionRequest, QV_FIELDS_InitiateGatewaySessionRequest, .keyLookup = kExact)
QV_DEFINE_RECORD(GatewaySessionResult, QV_FIELDS_GatewaySessionResult, .keyLookup = kExact)
QV_DEFINE_RECORD(DesktopSize, QV_FIELDS_DesktopSize, .keyLookup = kExact)
QV_RECORD_EXTRAS(DesktopSize, .required = {"height", "width"})
QV_DEFINE_RECORD(WebClientSessionConfig, QV_FIELDS_WebClientSessionConfig, .keyLookup = kExact)

DecryptedSession DecryptedSession::create(const QString& id, const Json& connection,
                                          const QuenduvarGatewaySession& details)
{
    DecryptedSession session;
    session.setId(id);
    session.setHasGatewayRecording(false);
    session.setSessionConnection(connection);
    session.setSessionDetails(details);
    return session;
}

WebClientSessionConfig WebClientSessionConfig::create(const std::optional<QString>& vaultId,
                                                      DecryptedEntryPtr entry,
                                                      std::optional<ScreenSize> screenSize)
{
    WebClientSessionConfig config;
    config.setVaultId(vaultId);
    config.entry = std::move(entry);
    config.setDesktopSize(getDesktopSize(screenSize));
    return config;
}

WebClientSessionConfig& WebClientSessionConfig::updateConnectionDetails(const std::optional<QString>& host,
                                                                        std::optional<qint64> port)
{
    setHostname(host);
    setPort(port);
    return *this;
}

WebClientSessionConfig& WebClientSessionConfig::updateGatewayDetails(const DecryptedGateway* gateway,
                                                                     const std::optional<QString>& sessionId,
                                                                     const std::optional<QString>& token)
{
    setToken(token);
    setRecordingTokenContainer(Json());
    setSessionId(sessionId);
    setGatewayId(gateway ? gateway->gateway.id() : std::nullopt);
    setGatewayUrl(gateway ? gateway->details.host() : std::nullopt);
    setKdcProxyUrl(gateway ? gateway->details.kdcServerUrl() : std::nullopt);
    return *this;
}

WebClientSessionConfig& WebClientSessionConfig::updateSensitiveData(const std::optional<QString>& username,
                                                                    const std::optional<QString>& domain,
                                                                    const std::optional<QString>& passphrase,
                                                                    const std::optional<QString>& password,
                                                                    const std::optional<QString>& privateKey)
{
    setUsername(username);
    setDomain(domain);
    setPassword(password);
    if (privateKey)
        setPrivateKey(privateKey);
    if (passphrase)
        setPassphrase(passphrase);
    return *this;
}

std::optional<DesktopSize> WebClientSessionConfig::getDesktopSize(std::optional<ScreenSize> screenSize)
{
    if (!screenSize)
        return std::nullopt;
    const QString name = QString::fromLatin1(enumMemberName(*screenSize).data(),
                                             qsizetype(enumMemberName(*screenSize).size()));
    const QStringList parts = name.mid(1).split(u'x');
    if (parts.size() != 2)
        return std::nullopt;
    bool widthOk = false;
    bool heightOk = false;
    const int width = parts[0].toInt(&widthOk);
    const int height = parts[1].toInt(&heightOk);
    if (!widthOk || !heightOk)
        return std::nullopt;
    DesktopSize size;
    size.setWidth(width);
    size.setHeight(height);
    return size;
}

QString WebClientSessionConfig::getGatewayWebSocketUrl(const QString& path, const std::optional<QString>& sessionId) const
{
    const QString fullPath = sessionId ? path + u'/' + *sessionId : path;
    const QUrl base(gatewayUrl().value_or(QString()));
    QUrl resolved = base.resolved(QUrl(fullPath));
    // Only the scheme changes: a host or path that holds "http" stays as it is.
    if (resolved.scheme() == u"https")
        resolved.setScheme(QStringLiteral("wss"));
    else if (resolved.scheme() == u"http")
        resolved.setScheme(QStringLiteral("ws"));
    return resolved.toString();
}

} // namespace models
