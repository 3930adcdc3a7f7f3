#pragma once

#include "models/RecordMacros.h"
#include "models/Vault.h" // AtelionVault

namespace models {

// The request that sets up a newly created cloud vault account; written only.
#define QV_FIELDS_SetupRequest(X)                                                                                  \
    X(defaultVaultName, setDefaultVaultName, "defaultVaultName", Text, _, 0)                                      \
    X(encryptedEmergencyKey, setEncryptedEmergencyKey, "encryptedEmergencyKey", Text, _, 0)                       \
    X(encryptedVarnexKey, setEncryptedVarnexKey, "encryptedVarnexKey", Text, _, 0)
class SetupRequest : public Record {
    QV_RECORD(SetupRequest, Record, QV_FIELDS_SetupRequest)
};

// The provisioning service's answer when a cloud data source is created.
#define QV_FIELDS_VarnexButlerCreateResponse(X)                                                                    \
    X(varnexId, setVarnexId, "varnexId", Text, _, 0)                                                               \
    X(administratorEmail, setAdministratorEmail, "administratorEmail", Text, _, 0)                                 \
    X(administratorId, setAdministratorId, "administratorId", Text, _, 0)                                          \
    X(administratorLocale, setAdministratorLocale, "administratorLocale", Text, _, 0)                              \
    X(administratorName, setAdministratorName, "administratorName", Text, _, 0)                                    \
    X(name, setName, "name", Text, _, 0)                                                                           \
    X(regionDnsAlias, setRegionDnsAlias, "regionDnsAlias", Text, _, 0)                                             \
    X(regionId, setRegionId, "regionId", Text, _, 0)                                                               \
    X(regionResourceGroupName, setRegionResourceGroupName, "regionResourceGroupName", Text, _, 0)                 \
    X(subdomain, setSubdomain, "subdomain", Text, _, 0)                                                            \
    X(isRestore, setIsRestore, "isRestore", Bool, _, 0)                                                            \
    X(url, setUrl, "url", Text, _, 0)                                                                              \
    X(isSubdomainLess, setIsSubdomainLess, "isSubdomainLess", Bool, _, 0)
class VarnexButlerCreateResponse : public Record {
    QV_RECORD(VarnexButlerCreateResponse, Record, QV_FIELDS_VarnexButlerCreateResponse)

    // The body as it came: a body that is not a JSON object reads as an empty one.
    static VarnexButlerCreateResponse fromBody(const QByteArray& body);
};

// One vault access request as the server's dashboard reports it. The dates are the
// server's own display texts.
#define QV_FIELDS_InfoDataEntity(X)                                                                                \
    X(authorizationDate, setAuthorizationDate, "authorizationDate", Text, _, 0)                                   \
    X(authorizationExpirationDate, setAuthorizationExpirationDate, "authorizationExpirationDate", Text, _, 0)      \
    X(authorizationMessage, setAuthorizationMessage, "authorizationMessage", Text, _, 0)                          \
    X(authorizedDurationDisplay, setAuthorizedDurationDisplay, "authorizedDurationDisplay", Text, _, 0)           \
    X(authorizedLoggedUserName, setAuthorizedLoggedUserName, "authorizedLoggedUserName", Text, _, 0)              \
    X(authorizedUserID, setAuthorizedUserID, "authorizedUserID", Text, _, 0)                                      \
    X(authorizedUserName, setAuthorizedUserName, "authorizedUserName", Text, _, 0)                                \
    X(creationDate, setCreationDate, "creationDate", Text, _, 0)                                                   \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(localAuthorizationDate, setLocalAuthorizationDate, "localAuthorizationDate", Text, _, 0)                    \
    X(localAuthorizationExpirationDate, setLocalAuthorizationExpirationDate, "localAuthorizationExpirationDate",   \
      Text, _, 0)                                                                                                  \
    X(localCreationDate, setLocalCreationDate, "localCreationDate", Text, _, 0)                                   \
    X(localRequestedDate, setLocalRequestedDate, "localRequestedDate", Text, _, 0)                                \
    X(localRequestedExpirationDate, setLocalRequestedExpirationDate, "localRequestedExpirationDate", Text, _, 0)  \
    X(lockedByID, setLockedByID, "lockedByID", Text, _, 0)                                                         \
    X(repositoryID, setRepositoryID, "repositoryID", Text, _, 0)                                                   \
    X(requestedDate, setRequestedDate, "requestedDate", Text, _, 0)                                                \
    X(requestedDurationDisplay, setRequestedDurationDisplay, "requestedDurationDisplay", Text, _, 0)              \
    X(requestedExpirationDate, setRequestedExpirationDate, "requestedExpirationDate", Text, _, 0)                 \
    X(requestedLoggedUserName, setRequestedLoggedUserName, "requestedLoggedUserName", Text, _, 0)                 \
    X(requestedUserID, setRequestedUserID, "requestedUserID", Text, _, 0)                                         \
    X(requestedUserName, setRequestedUserName, "requestedUserName", Text, _, 0)                                   \
    X(requestMessage, setRequestMessage, "requestMessage", Text, _, 0)                                             \
    X(status, setStatus, "status", Int, _, 0)                                                                      \
    X(vaultName, setVaultName, "vaultName", Text, _, 0)
class InfoDataEntity : public Record {
    QV_RECORD(InfoDataEntity, Record, QV_FIELDS_InfoDataEntity)
};

// One result of the icon service's domain search; all three keys are required.
#define QV_FIELDS_DomainQualityScore(X)                                                                            \
    X(name, setName, "name", Text, _, 0)                                                                    \
    X(brandName, setBrandName, "brandName", Text, _, 0)                                                     \
    X(qualityScore, setQualityScore, "qualityScore", Real, _, 0)
class DomainQualityScore : public Record {
    QV_RECORD(DomainQualityScore, Record, QV_FIELDS_DomainQualityScore)
};

// ---------------------------------------------------------------- secure send

// What the recipient may do with a secure-send payload.
#define QV_FIELDS_PayloadOptions(X)                                                                                \
    X(canDeleteNow, setCanDeleteNow, "canDeleteNow", Bool, _, 0)                                                   \
    X(viewLimit, setViewLimit, "viewLimit", Int, _, 0)                                                             \
    X(sendReadConfirmationEmail, setSendReadConfirmationEmail, "sendReadConfirmationEmail", Bool, _, 0)
class PayloadOptions : public Record {
    QV_RECORD(PayloadOptions, Record, QV_FIELDS_PayloadOptions)
};

// The description of an attached file; the name is encrypted.
#define QV_FIELDS_PayloadFileInfo(X)                                                                               \
    X(name, setName, "name", Text, _, 0)                                                                           \
    X(size, setSize, "size", Int, _, 0)                                                                            \
    X(encryptionChunkSize, setEncryptionChunkSize, "encryptionChunkSize", Int, _, 0)
class PayloadFileInfo : public Record {
    QV_RECORD(PayloadFileInfo, Record, QV_FIELDS_PayloadFileInfo)
};

// The encrypted payload with sender, recipient and lifetime (seconds) as the send
// forms assemble it.
#define QV_FIELDS_QuenduvarSendEmailModel(X)                                                                       \
    X(content, setContent, "content", Text, _, 0)                                                                  \
    X(passphrase, setPassphrase, "passphrase", Text, _, 0)                                                         \
    X(sender, setSender, "sender", Text, _, 0)                                                                     \
    X(recipientEmail, setRecipientEmail, "recipientEmail", Text, _, 0)                                             \
    X(recipientKeys, setRecipientKeys, "recipientKeys", Any, _, 0)                                                 \
    X(expiration, setExpiration, "expiration", Int, _, 0)
class QuenduvarSendEmailModel : public Record {
    QV_RECORD(QuenduvarSendEmailModel, Record, QV_FIELDS_QuenduvarSendEmailModel)
};

// The log record of one send: shareMethod 1 by e-mail, 2 as a shareable link.
#define QV_FIELDS_QuenduvarSendLogs(X)                                                                             \
    X(senderId, setSenderId, "senderId", Text, _, 0)                                                               \
    X(senderName, setSenderName, "senderName", Text, _, 0)                                                         \
    X(recipientEmail, setRecipientEmail, "recipientEmail", Text, _, 0)                                             \
    X(recipientName, setRecipientName, "recipientName", Text, _, 0)                                                \
    X(shareMethod, setShareMethod, "shareMethod", Int, _, 0)                                                       \
    X(vaultId, setVaultId, "vaultId", Text, _, 0)                                                                  \
    X(entryId, setEntryId, "entryId", Text, _, 0)
class QuenduvarSendLogs : public Record {
    QV_RECORD(QuenduvarSendLogs, Record, QV_FIELDS_QuenduvarSendLogs)
};

// ---------------------------------------------------------------- entry view records

// The cloud service's answer to an entry's key request.
#define QV_FIELDS_EntryPassword(X)                                                                                 \
    X(passwordKey, setPasswordKey, "passwordKey", Text, _, Secret)                                                 \
    X(sensitiveKey, setSensitiveKey, "sensitiveKey", Text, _, Secret)                                              \
    X(version, setVersion, "version", Int, _, 0)
class EntryPassword : public Record {
    QV_RECORD(EntryPassword, Record, QV_FIELDS_EntryPassword)
};

// A word list offered by the passphrase generator.
#define QV_FIELDS_PassphraseDictionary(X)                                                                          \
    X(audit, setAudit, "audit", RawRecord, _, 0)                                                                   \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(name, setName, "name", Text, _, 0)                                                                           \
    X(description, setDescription, "description", Text, _, 0)                                                      \
    X(minimalSuggestWordsCount, setMinimalSuggestWordsCount, "minimalSuggestWordsCount", Int, _, 0)               \
    X(minimumPassphraseLength, setMinimumPassphraseLength, "minimumPassphraseLength", Int, _, 0)                  \
    X(isSystem, setIsSystem, "isSystem", Bool, _, 0)
class PassphraseDictionary : public Record {
    QV_RECORD(PassphraseDictionary, Record, QV_FIELDS_PassphraseDictionary)
};

} // namespace models
