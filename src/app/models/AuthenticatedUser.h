#pragma once

#include "models/Audit.h"
#include "models/RecordDefaults.h"
#include "models/RecordMacros.h"
#include "models/SystemPermission.h"

namespace models {

class SystemSettings;

// The user's own settings, kept by the cloud service.
#define QV_FIELDS_UserSettings(X)                                                                                  \
    X(landingVaultId, setLandingVaultId, "landingVaultId", Text, _, 0)                                             \
    X(theme, setTheme, "theme", Int, _, Defaulted)                                                                 \
    X(entryViewMode, setEntryViewMode, "entryViewMode", Int, _, DefaultInt(2))                                     \
    X(favoriteVaultIds, setFavoriteVaultIds, "favoriteVaultIds", TextList, _, 0)                                   \
    X(lastReleaseNotesVersionSeen, setLastReleaseNotesVersionSeen, "lastReleaseNotesVersionSeen", Text, _,         \
      Defaulted)                                                                                                   \
    X(showNewReleaseNotesOnLoad, setShowNewReleaseNotesOnLoad, "showNewReleaseNotesOnLoad", Bool, _, Defaulted)    \
    X(firstLogin, setFirstLogin, "firstLogin", Bool, _, Defaulted)                                                 \
    X(usageProfile, setUsageProfile, "usageProfile", Int, _, Defaulted)                                            \
    X(systemMessageHashToHide, setSystemMessageHashToHide, "systemMessageHashToHide", Text, _, 0)                  \
    X(sharedSettingsEncrypted, setSharedSettingsEncrypted, "sharedSettingsEncrypted", Text, _, 0)
class UserSettings : public Record {
    QV_RECORD(UserSettings, Record, QV_FIELDS_UserSettings)
};

// A user group of a cloud data source.
#define QV_FIELDS_Group(X)                                                                                         \
    X(name, setName, "name", Text, _, 0)                                                                           \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(description, setDescription, "description", Text, _, 0)                                                     \
    X(userIds, setUserIds, "userIds", TextList, _, 0)                                                              \
    X(audit, setAudit, "audit", Record, Audit, 0)                                                                  \
    X(isOrganizationMember, setIsOrganizationMember, "isOrganizationMember", Bool, _, Defaulted)                   \
    X(isSynchronizedToOrganization, setIsSynchronizedToOrganization, "isSynchronizedToOrganization", Bool, _,      \
      Defaulted)
class Group : public Record {
    QV_RECORD(Group, Record, QV_FIELDS_Group)

    static inline const QString kEmptyId = QStringLiteral("00000000-0000-0000-0000-000000000000");
    // The stand-in group of the administrators' row: all-zero id, empty texts, no members.
    static Group empty();
};

// A user of a cloud data source. "deleted" belongs to the client; "gravatarUrl",
// "emergencyIsEnabled", "audit", "vaultId" and "settings" are read but never written.
#define QV_FIELDS_User(X)                                                                                          \
    X(deleted, setDeleted, "deleted", Bool, _, NoRead | NoWrite | Defaulted)                                       \
    X(name, setName, "name", Text, _, 0)                                                                           \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(email, setEmail, "email", Text, _, 0)                                                                        \
    X(isAdministrator, setIsAdministrator, "isAdministrator", Bool, _, 0)                                          \
    X(gravatarUrl, setGravatarUrl, "gravatarUrl", Text, _, NoWrite)                                                \
    X(isEnabled, setIsEnabled, "isEnabled", Bool, _, 0)                                                            \
    X(locale, setLocale, "locale", Text, _, 0)                                                                     \
    X(emergencyIsEnabled, setEmergencyIsEnabled, "emergencyIsEnabled", Bool, _, NoWrite)                           \
    X(audit, setAudit, "audit", Record, Audit, NoWrite)                                                            \
    X(vaultId, setVaultId, "vaultId", Text, _, NoWrite)                                                            \
    X(settings, setSettings, "settings", Record, UserSettings, NoWrite)                                            \
    X(userInvitationState, setUserInvitationState, "userInvitationState", Int, _, 0)                               \
    X(userType, setUserType, "userType", Int, _, 0)                                                                \
    X(userKey, setUserKey, "userKey", Text, _, 0)                                                                  \
    X(canAccessOffline, setCanAccessOffline, "canAccessOffline", Bool, _, 0)                                       \
    X(userSendMessagePermission, setUserSendMessagePermission, "userSendMessagePermission", Int, _, 0)             \
    X(isOrganizationMember, setIsOrganizationMember, "isOrganizationMember", Bool, _, Defaulted)                   \
    X(isSynchronizedToOrganization, setIsSynchronizedToOrganization, "isSynchronizedToOrganization", Bool, _,      \
      Defaulted)                                                                                                   \
    X(userVaultState, setUserVaultState, "userVaultState", Int, _, Defaulted)
class User : public Record {
    QV_RECORD(User, Record, QV_FIELDS_User)
};

// The signed-in user: a user with his groups and his own system permission.
#define QV_FIELDS_AuthenticatedUser(X)                                                                             \
    X(groups, setGroups, "groups", RecordList, Group, 0)                                                           \
    X(systemPermission, setSystemPermission, "systemPermission", Record, SystemPermission, 0)
class AuthenticatedUser : public User {
    QV_RECORD(AuthenticatedUser, User, QV_FIELDS_AuthenticatedUser)

    // The user created the data source: the creator of its system settings is he.
    bool isVarnexOwner(const SystemSettings& settings) const;
    // The groups as records, in list order.
    QList<Group> groupList() const;
};

} // namespace models
