#pragma once

#include "models/DecryptedEntry.h"
#include "models/RecordMacros.h"
#include "models/enums/ScreenSize.h"
#include "models/gateway/QuenduvarGateway.h"
#include "models/gateway/QuenduvarGatewaySession.h"

#include <memory>

namespace models {

// The details of a cloud gateway, as the cloud vault service keeps them. Audit
// records are kept as sent until their record type exists here.
#define QV_FIELDS_GatewayMetadata(X)                                                                               \
    X(name, setName, "name", Text, _, 0)                                                                           \
    X(description, setDescription, "description", Text, _, 0)                                                      \
    X(encryptedPrivateKey, setEncryptedPrivateKey, "encryptedPrivateKey", Text, _, 0)                             \
    X(publicKeyId, setPublicKeyId, "publicKeyId", Text, _, 0)                                                      \
    X(isRunning, setIsRunning, "isRunning", Bool, _, 0)                                                            \
    X(isFarm, setIsFarm, "isFarm", Bool, _, 0)                                                                     \
    X(farmId, setFarmId, "farmId", Text, _, 0)                                                                     \
    X(lastPing, setLastPing, "lastPing", DateTime, _, 0)                                                           \
    X(token, setToken, "token", Text, _, Secret)                                                                   \
    X(version, setVersion, "version", Int, _, 0)                                                                   \
    X(networkAccessRules, setNetworkAccessRules, "networkAccessRules", Any, _, 0)                                  \
    X(linkedGatewayId, setLinkedGatewayId, "linkedGatewayId", Text, _, 0)                                          \
    X(isVirtual, setIsVirtual, "isVirtual", Bool, _, 0)                                                            \
    X(forceVirtual, setForceVirtual, "forceVirtual", Bool, _, 0)
class GatewayMetadata : public Record {
    QV_RECORD(GatewayMetadata, Record, QV_FIELDS_GatewayMetadata)
};

// Sets of ids, read from lists of texts (a missing list is empty).
#define QV_FIELDS_GatewayPermissions(X)                                                                            \
    X(areUserVaultsAllowed, setAreUserVaultsAllowed, "areUserVaultsAllowed", Bool, _, 0)                           \
    X(groupIds, setGroupIds, "groupIds", TextList, _, 0)                                                           \
    X(userIds, setUserIds, "userIds", TextList, _, 0)                                                              \
    X(vaultIds, setVaultIds, "vaultIds", TextList, _, 0)
class GatewayPermissions : public Record {
    QV_RECORD(GatewayPermissions, Record, QV_FIELDS_GatewayPermissions)
};

#define QV_FIELDS_Gateway(X)                                                                                       \
    X(audit, setAudit, "audit", RawRecord, _, 0)                                                                   \
    X(data, setData, "data", Text, _, 0)                                                                           \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(metadata, setMetadata, "metadata", Record, GatewayMetadata, 0)                                               \
    X(permissions, setPermissions, "permissions", Record, GatewayPermissions, 0)
class Gateway : public Record {
    QV_RECORD(Gateway, Record, QV_FIELDS_Gateway)
};

#define QV_FIELDS_GatewayPrivateKey(X)                                                                             \
    X(encryptedPrivateKey, setEncryptedPrivateKey, "encryptedPrivateKey", Text, _, 0)                             \
    X(publicKeyId, setPublicKeyId, "publicKeyId", Text, _, 0)                                                      \
    X(version, setVersion, "version", Int, _, 0)
class GatewayPrivateKey : public Record {
    QV_RECORD(GatewayPrivateKey, Record, QV_FIELDS_GatewayPrivateKey)
};

// A gateway with its decrypted details; its JSON form is that of Gateway.
struct DecryptedGateway {
    Gateway gateway;
    QuenduvarGateway details;
};

#define QV_FIELDS_GatewaySessionMetadata(X)                                                                        \
    X(gatewayId, setGatewayId, "gatewayId", Text, _, 0)                                                            \
    X(vaultId, setVaultId, "vaultId", Text, _, 0)                                                                  \
    X(entryId, setEntryId, "entryId", Text, _, 0)                                                                  \
    X(status, setStatus, "status", Int, _, 0)
class GatewaySessionMetadata : public Record {
    QV_RECORD(GatewaySessionMetadata, Record, QV_FIELDS_GatewaySessionMetadata)
};

#define QV_FIELDS_GatewaySession(X)                                                                                \
    X(audit, setAudit, "audit", RawRecord, _, 0)                                                                   \
    X(sessionData, setSessionData, "sessionData", Text, _, 0)                                                      \
    X(connectionData, setConnectionData, "connectionData", Text, _, 0)                                             \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(metadata, setMetadata, "metadata", Record, GatewaySessionMetadata, 0)                                        \
    X(hasGatewayRecording, setHasGatewayRecording, "hasGatewayRecording", Bool, _, 0)                              \
    X(entryLogId, setEntryLogId, "entryLogId", Text, _, 0)
class GatewaySession : public Record {
    QV_RECORD(GatewaySession, Record, QV_FIELDS_GatewaySession)
};

// A session with its decrypted details and connection, written after the session's
// own keys.
#define QV_FIELDS_DecryptedSession(X)                                                                              \
    X(sessionDetails, setSessionDetails, "sessionDetails", Record, QuenduvarGatewaySession, 0)                     \
    X(sessionConnection, setSessionConnection, "sessionConnection", RawRecord, _, 0)                               \
    X(avatar, setAvatar, "avatar", Any, _, 0)
class DecryptedSession : public GatewaySession {
    QV_RECORD(DecryptedSession, GatewaySession, QV_FIELDS_DecryptedSession)

    // The session's audit, data, metadata and log id stay null.
    static DecryptedSession create(const QString& id, const Json& connection, const QuenduvarGatewaySession& details);
};

#define QV_FIELDS_InitiateGatewaySessionRequest(X)                                                                 \
    X(entryId, setEntryId, "entryId", Text, _, 0)                                                                  \
    X(vaultId, setVaultId, "vaultId", Text, _, 0)                                                                  \
    X(encryptedAlternateHost, setEncryptedAlternateHost, "encryptedAlternateHost", Text, _, 0)
class InitiateGatewaySessionRequest : public Record {
    QV_RECORD(InitiateGatewaySessionRequest, Record, QV_FIELDS_InitiateGatewaySessionRequest)
};

#define QV_FIELDS_GatewaySessionResult(X)                                                                          \
    X(session, setSession, "session", Record, GatewaySession, 0)                                                   \
    X(encryptedToken, setEncryptedToken, "encryptedToken", Text, _, 0)
class GatewaySessionResult : public Record {
    QV_RECORD(GatewaySessionResult, Record, QV_FIELDS_GatewaySessionResult)
};

struct GenerateTokenResult {
    std::optional<QString> token;
    std::optional<GatewaySession> session;
    std::optional<DecryptedGateway> gateway;
};

// Whether an entry may open as a web-based session, and the gateway it must go through.
struct WebBasedSessionPermissions {
    bool canOpen = false;
    std::optional<QString> gatewayId;
};

#define QV_FIELDS_DesktopSize(X)                                                                                   \
    X(height, setHeight, "height", Int, _, 0)                                                               \
    X(width, setWidth, "width", Int, _, 0)
class DesktopSize : public Record {
    QV_RECORD(DesktopSize, Record, QV_FIELDS_DesktopSize)
};

// What the web-based session view needs to start a session. It holds the user's
// password, private key and passphrase while a session starts: they are flagged
// Secret, so its text form never shows them, and the record is never logged or stored.
// "connectionType" and "recordingTokenContainer" are always written as null.
#define QV_FIELDS_WebClientSessionConfig(X)                                                                        \
    X(vaultId, setVaultId, "vaultId", Text, _, 0)                                                                  \
    X(hostname, setHostname, "hostname", Text, _, 0)                                                               \
    X(port, setPort, "port", Int, _, 0)                                                                            \
    X(desktopSize, setDesktopSize, "desktopSize", Record, DesktopSize, 0)                                          \
    X(entryId, setEntryId, "entryId", Text, _, 0)                                                                  \
    X(connectionId, setConnectionId, "connectionId", Text, _, 0)                                                   \
    X(connectionType, setConnectionType, "connectionType", Any, _, NoRead)                                         \
    X(connectionName, setConnectionName, "connectionName", Text, _, 0)                                             \
    X(sessionId, setSessionId, "sessionId", Text, _, 0)                                                            \
    X(gatewayId, setGatewayId, "gatewayId", Text, _, 0)                                                            \
    X(gatewayUrl, setGatewayUrl, "gatewayUrl", Text, _, 0)                                                         \
    X(kdcProxyUrl, setKdcProxyUrl, "kdcProxyUrl", Text, _, 0)                                                      \
    X(token, setToken, "token", Text, _, Secret)                                                                   \
    X(recordingTokenContainer, setRecordingTokenContainer, "recordingTokenContainer", Any, _, NoRead)              \
    X(username, setUsername, "username", Text, _, 0)                                                               \
    X(password, setPassword, "password", Text, _, Secret)                                                          \
    X(privateKey, setPrivateKey, "privateKey", Text, _, Secret)                                                    \
    X(passphrase, setPassphrase, "passphrase", Text, _, Secret)                                                    \
    X(safePassword, setSafePassword, "safePassword", Text, _, Secret)                                              \
    X(domain, setDomain, "domain", Text, _, 0)                                                                     \
    X(customWidth, setCustomWidth, "customWidth", Int, _, 0)                                                       \
    X(customHeight, setCustomHeight, "customHeight", Int, _, 0)
class WebClientSessionConfig : public Record {
    QV_RECORD(WebClientSessionConfig, Record, QV_FIELDS_WebClientSessionConfig)

    // The entry the session opens: not part of the record's value (==, JSON, clone).
    DecryptedEntryPtr entry;

    // A new configuration for the vault, with the desktop size of the entry's screen size.
    static WebClientSessionConfig create(const std::optional<QString>& vaultId,
                                         DecryptedEntryPtr entry,
                                         std::optional<ScreenSize> screenSize);
    WebClientSessionConfig& updateConnectionDetails(const std::optional<QString>& host, std::optional<qint64> port);
    WebClientSessionConfig& updateGatewayDetails(const DecryptedGateway* gateway, const std::optional<QString>& sessionId,
                                                 const std::optional<QString>& token);
    // A null private key or passphrase keeps the earlier one; the other values are set
    // as given, null included.
    WebClientSessionConfig& updateSensitiveData(const std::optional<QString>& username,
                                                const std::optional<QString>& domain,
                                                const std::optional<QString>& passphrase,
                                                const std::optional<QString>& password,
                                                const std::optional<QString>& privateKey);
    // "R<width>x<height>" members give their size; the others none.
    static std::optional<DesktopSize> getDesktopSize(std::optional<ScreenSize> screenSize);
    // The web-socket address of a gateway path: the path (with "/" and the session id
    // when given) resolved against the gateway address, whose "https" scheme becomes
    // "wss" and "http" "ws". Nothing else of the address changes.
    QString getGatewayWebSocketUrl(const QString& path, const std::optional<QString>& sessionId = std::nullopt) const;
};

} // namespace models
