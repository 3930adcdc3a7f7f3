#pragma once

#include "models/ostrel/AtelionClipboardSettings.h"
#include "models/Audit.h"
#include "models/RecordDefaults.h"
#include "models/RecordMacros.h"
#include "models/SystemPermission.h"
#include "models/VaultPermission.h"
#include "models/enums/CheckOutCommentMode.h"
#include "models/enums/CheckOutMode.h"
#include "models/enums/DashboardConfigurationMode.h"
#include "models/enums/ForbiddenPasswordUsage.h"
#include "models/enums/NetworkFilterType.h"
#include "models/enums/TagConfigurationMode.h"

namespace models {

// The status new entries take by default.
#define QV_FIELDS_DefaultStatus(X)                                                                                 \
    X(connectionStatusID, setConnectionStatusID, "connectionStatusID", Text, _, 0)                                 \
    X(statusMessage, setStatusMessage, "statusMessage", Text, _, 0)
class DefaultStatus : public Record {
    QV_RECORD(DefaultStatus, Record, QV_FIELDS_DefaultStatus)
};

// How long offline copies of entries stay usable; the entry cache reads 0 as a year.
#define QV_FIELDS_OfflineSettings(X) X(expirationDays, setExpirationDays, "expirationDays", Int, _, DefaultInt(7))
class OfflineSettings : public Record {
    QV_RECORD(OfflineSettings, Record, QV_FIELDS_OfflineSettings)
};

// The reminder dates of the data source.
#define QV_FIELDS_VarnexNotification(X)                                                                            \
    X(lastEmergencyKeyValidation, setLastEmergencyKeyValidation, "lastEmergencyKeyValidation", DateTime, _, 0)     \
    X(nextEmergencyKeyNotification, setNextEmergencyKeyNotification, "nextEmergencyKeyNotification", DateTime, _,  \
      0)                                                                                                           \
    X(isPostFullRekey, setIsPostFullRekey, "isPostFullRekey", Bool, _, Defaulted)                                  \
    X(ssoClientSecretExpirationDate, setSsoClientSecretExpirationDate, "ssoClientSecretExpirationDate", DateTime,  \
      _, 0)                                                                                                        \
    X(ssoClientSecretLastUpdated, setSsoClientSecretLastUpdated, "ssoClientSecretLastUpdated", DateTime, _, 0)
class VarnexNotification : public Record {
    QV_RECORD(VarnexNotification, Record, QV_FIELDS_VarnexNotification)
};

// The lock and clipboard rules the data source enforces on the program.
#define QV_FIELDS_AtelionSettings(X)                                                                               \
    X(enforceBiometricLock, setEnforceBiometricLock, "enforceBiometricLock", Bool, _, Defaulted)                   \
    X(forceAutoLock, setForceAutoLock, "forceAutoLock", Bool, _, Defaulted)                                        \
    X(forceAutoLockDuration, setForceAutoLockDuration, "forceAutoLockDuration", Int, _, DefaultInt(30))            \
    X(forceBackgroundLock, setForceBackgroundLock, "forceBackgroundLock", Bool, _, Defaulted)                      \
    X(clipboardSettings, setClipboardSettings, "clipboardSettings", Record, AtelionClipboardSettings, 0)
class AtelionSettings : public Record {
    QV_RECORD(AtelionSettings, Record, QV_FIELDS_AtelionSettings)
};

// The data source's geolocation account. The licence key is a credential of that
// outside service: it is carried, never shown, and never kept in the local store.
#define QV_FIELDS_MaxMindSettings(X)                                                                               \
    X(accountId, setAccountId, "accountId", Text, _, 0)                                                            \
    X(licenseKey, setLicenseKey, "licenseKey", Text, _, Secret)                                                    \
    X(enabled, setEnabled, "enabled", Bool, _, 0)                                                                  \
    X(isEnabled, setIsEnabled, "isEnabled", Bool, _, 0)
class MaxMindSettings : public Record {
    QV_RECORD(MaxMindSettings, Record, QV_FIELDS_MaxMindSettings)
};

// One outgoing webhook of the data source; its signing secret is never kept locally.
#define QV_FIELDS_Webhook(X)                                                                                       \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(url, setUrl, "url", Text, _, 0)                                                                              \
    X(secret, setSecret, "secret", Text, _, Secret)                                                                \
    X(enabled, setEnabled, "enabled", Bool, _, 0)                                                                  \
    X(events, setEvents, "events", TextList, _, 0)
class Webhook : public Record {
    QV_RECORD(Webhook, Record, QV_FIELDS_Webhook)
};

// One entry of the data source's network allow list.
#define QV_FIELDS_NetworkFilter(X)                                                                                 \
    X(filter, setFilter, "filter", Text, _, 0)                                                                     \
    X(name, setName, "name", Text, _, 0)                                                                           \
    X(type, setType, "type", Enum, NetworkFilterType, 0)
class NetworkFilter : public Record {
    QV_RECORD(NetworkFilter, Record, QV_FIELDS_NetworkFilter)
};

// The rules the administrators of a cloud data source set for all its users. The
// check-out modes are left out of the JSON while unset; every other key is written.
#define QV_FIELDS_SystemSettings(X)                                                                                \
    X(allowUsersToSubmitASupportTicket, setAllowUsersToSubmitASupportTicket, "allowUsersToSubmitASupportTicket",   \
      Bool, _, 0)                                                                                                  \
    X(allowUserVault, setAllowUserVault, "allowUserVault", Bool, _, 0)                                             \
    X(disableUserVaultExport, setDisableUserVaultExport, "disableUserVaultExport", Bool, _, Defaulted)             \
    X(quenduvarSendPassphraseMandatory, setQuenduvarSendPassphraseMandatory, "quenduvarSendPassphraseMandatory",   \
      Bool, _, 0)                                                                                                  \
    X(audit, setAudit, "audit", Record, Audit, 0)                                                                  \
    X(automaticFlagAsClosedAfter, setAutomaticFlagAsClosedAfter, "automaticFlagAsClosedAfter", Int, _, 0)          \
    X(automaticFlagAsClosedEnabled, setAutomaticFlagAsClosedEnabled, "automaticFlagAsClosedEnabled", Bool, _, 0)   \
    X(blockTorTraffic, setBlockTorTraffic, "blockTorTraffic", Bool, _, 0)                                          \
    X(debug, setDebug, "debug", Bool, _, 0)                                                                        \
    X(quenduvarSendEnabled, setQuenduvarSendEnabled, "quenduvarSendEnabled", Bool, _, 0)                           \
    X(disableReason, setDisableReason, "disableReason", Int, _, Defaulted)                                         \
    X(deletedOn, setDeletedOn, "deletedOn", DateTime, _, 0)                                                        \
    X(defaultStatus, setDefaultStatus, "defaultStatus", Record, DefaultStatus, 0)                                  \
    X(allowOfflineAccess, setAllowOfflineAccess, "allowOfflineAccess", Bool, _, 0)                                 \
    X(defaultCheckoutMode, setDefaultCheckoutMode, "defaultCheckoutMode", Enum, CheckOutMode, OmitIfNull)          \
    X(defaultCheckoutCommentMode, setDefaultCheckoutCommentMode, "defaultCheckoutCommentMode", Enum,               \
      CheckOutCommentMode, OmitIfNull)                                                                             \
    X(emergencyKeyVersion, setEmergencyKeyVersion, "emergencyKeyVersion", Int, _, 0)                               \
    X(encryptedEmergencyKey, setEncryptedEmergencyKey, "encryptedEmergencyKey", Text, _, 0)                        \
    X(encryptionServiceUrl, setEncryptionServiceUrl, "encryptionServiceUrl", Text, _, 0)                           \
    X(fixVX2755, setFixVX2755, "fix_VX_2755", Bool, _, 0)                                                          \
    X(forcePromptLogin, setForcePromptLogin, "forcePromptLogin", Bool, _, 0)                                       \
    X(forceSSOLogin, setForceSSOLogin, "forceSSOLogin", Bool, _, 0)                                                \
    X(forceTwoFactorAuthentication, setForceTwoFactorAuthentication, "forceTwoFactorAuthentication", Bool, _, 0)   \
    X(forceTwoFactorNumberMatching, setForceTwoFactorNumberMatching, "forceTwoFactorNumberMatching", Bool, _, 0)   \
    X(forceTwoFactorUnlocking, setForceTwoFactorUnlocking, "forceTwoFactorUnlocking", Bool, _, 0)                  \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(inactivityLogoutTime, setInactivityLogoutTime, "inactivityLogoutTime", Int, _, Defaulted)                    \
    X(varnexNotification, setVarnexNotification, "varnexNotification", Record, VarnexNotification, 0)              \
    X(isEnabled, setIsEnabled, "isEnabled", Bool, _, 0)                                                            \
    X(isEncryptionServiceEnabled, setIsEncryptionServiceEnabled, "isEncryptionServiceEnabled", Bool, _, 0)         \
    X(isLoginViaOrganizationEnabled, setIsLoginViaOrganizationEnabled, "isLoginViaOrganizationEnabled", Bool, _,   \
      0)                                                                                                           \
    X(isOrgSyncEnabled, setIsOrgSyncEnabled, "isOrgSyncEnabled", Bool, _, 0)                                       \
    X(isUsingOrganization, setIsUsingOrganization, "isUsingOrganization", Bool, _, 0)                              \
    X(lastOrgSyncedDate, setLastOrgSyncedDate, "lastOrgSyncedDate", DateTime, _, 0)                                \
    X(majorVersionMismatchMode, setMajorVersionMismatchMode, "majorVersionMismatchMode", Int, _, 0)                \
    X(maximumLinkedAccount, setMaximumLinkedAccount, "maximumLinkedAccount", Int, _, 0)                            \
    X(subdomain, setSubdomain, "subdomain", Text, _, 0)                                                            \
    X(needPersonalSetup, setNeedPersonalSetup, "needPersonalSetup", Bool, _, 0)                                    \
    X(networkFilters, setNetworkFilters, "networkFilters", RecordList, NetworkFilter, 0)                           \
    X(webhooks, setWebhooks, "webhooks", RecordList, Webhook, 0)                                                   \
    X(offlineSettings, setOfflineSettings, "offlineSettings", Record, OfflineSettings, 0)                          \
    X(organizationId, setOrganizationId, "organizationId", Text, _, 0)                                             \
    X(pamConfigurations, setPamConfigurations, "pamConfigurations", Record, PamConfigurations, 0)                  \
    X(passwordTemplateEnforcement, setPasswordTemplateEnforcement, "passwordTemplateEnforcement", Int, _, 0)       \
    X(passwordPwnedUsage, setPasswordPwnedUsage, "passwordPwnedUsage", Int, _, 0)                                  \
    X(forbiddenPasswordUsage, setForbiddenPasswordUsage, "forbiddenPasswordUsage", Enum, ForbiddenPasswordUsage,   \
      0)                                                                                                           \
    X(dashboardConfigurationMode, setDashboardConfigurationMode, "dashboardConfigurationMode", Enum,               \
      DashboardConfigurationMode, 0)                                                                               \
    X(passwordTemplateId, setPasswordTemplateId, "passwordTemplateId", Text, _, 0)                                 \
    X(systemPermissions, setSystemPermissions, "systemPermissions", Record, SystemPermissions, 0)                  \
    X(systemSettingsVersion, setSystemSettingsVersion, "systemSettingsVersion", Int, _, 0)                         \
    X(systemVaultPermissions, setSystemVaultPermissions, "systemVaultPermissions", Record, VaultPermissions, 0)    \
    X(temporaryPasswordInviteType, setTemporaryPasswordInviteType, "temporaryPasswordInviteType", Int, _, 0)       \
    X(usageProfile, setUsageProfile, "usageProfile", Int, _, DefaultInt(1))                                        \
    X(userSendMessagePermission, setUserSendMessagePermission, "userSendMessagePermission", Int, _, Defaulted)     \
    X(vaultVersion, setVaultVersion, "vaultVersion", Int, _, 0)                                                    \
    X(vaultVisibility, setVaultVisibility, "vaultVisibility", Int, _, 0)                                           \
    X(version, setVersion, "version", Int, _, 0)                                                                   \
    X(webBrowserExtensionMode, setWebBrowserExtensionMode, "webBrowserExtensionMode", Int, _, Defaulted)           \
    X(atelionSettings, setAtelionSettings, "atelionSettings", Record, AtelionSettings, 0)                          \
    X(quenduvarGatewayRecordingEnabled, setQuenduvarGatewayRecordingEnabled, "quenduvarGatewayRecordingEnabled",   \
      Bool, _, 0)                                                                                                  \
    X(systemMessage, setSystemMessage, "systemMessage", Text, _, 0)                                                \
    X(isIpAllowListEnabled, setIsIpAllowListEnabled, "isIpAllowListEnabled", Bool, _, 0)                           \
    X(maxMindSettings, setMaxMindSettings, "maxMindSettings", Record, MaxMindSettings, 0)                          \
    X(tagConfigurationMode, setTagConfigurationMode, "tagConfigurationMode", Enum, TagConfigurationMode,           \
      Defaulted)                                                                                                   \
    X(isTrusted, setIsTrusted, "isTrusted", Bool, _, 0)                                                            \
    X(isLoginViaOrganizationPending, setIsLoginViaOrganizationPending, "isLoginViaOrganizationPending", Bool, _,   \
      0)                                                                                                           \
    X(hasBetaOktaSCIMAccess, setHasBetaOktaSCIMAccess, "hasBetaOktaSCIMAccess", Bool, _, 0)
class SystemSettings : public Record {
    QV_RECORD(SystemSettings, Record, QV_FIELDS_SystemSettings)

    static inline const QString kTemporaryEmergencyKey = QStringLiteral("temporary");
    // The reminder is due when no date is known or the date is less than five minutes away.
    bool isNextEmergencyKeyNotificationDue() const;
    bool isEncryptedEmergencyKeyTemporary() const;
    // A temporary key within the last fifteen days before its reminder date.
    bool isEncryptedEmergencyKeyTemporaryHalfDue() const;
};

} // namespace models
