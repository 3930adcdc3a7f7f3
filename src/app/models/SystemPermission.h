#pragma once

#include "models/RecordDefaults.h"
#include "models/RecordMacros.h"

namespace models {

class Group;

// The administrative rights of one user or group of a cloud data source. A missing
// flag is false, and all fifteen are always written.
#define QV_FIELDS_SystemPermission(X)                                                                              \
    X(addVaults, setAddVaults, "addVaults", Bool, _, Defaulted)                                                    \
    X(manageEntryTemplates, setManageEntryTemplates, "manageEntryTemplates", Bool, _, Defaulted)                   \
    X(managePasswordTemplates, setManagePasswordTemplates, "managePasswordTemplates", Bool, _, Defaulted)          \
    X(manageSystemSettings, setManageSystemSettings, "manageSystemSettings", Bool, _, Defaulted)                   \
    X(manageUsersGroups, setManageUsersGroups, "manageUsersGroups", Bool, _, Defaulted)                            \
    X(viewAdministrationLogs, setViewAdministrationLogs, "viewAdministrationLogs", Bool, _, Defaulted)             \
    X(manageGateways, setManageGateways, "manageGateways", Bool, _, Defaulted)                                     \
    X(managePAMProviders, setManagePAMProviders, "managePAMProviders", Bool, _, Defaulted)                         \
    X(managePAMTasks, setManagePAMTasks, "managePAMTasks", Bool, _, Defaulted)                                     \
    X(addPAMVaults, setAddPAMVaults, "addPAMVaults", Bool, _, Defaulted)                                           \
    X(forceCheckin, setForceCheckin, "forceCheckin", Bool, _, Defaulted)                                           \
    X(releaseLock, setReleaseLock, "releaseLock", Bool, _, Defaulted)                                              \
    X(manageGlobalImages, setManageGlobalImages, "manageGlobalImages", Bool, _, Defaulted)                         \
    X(manageGlobalMacrosScriptsTools, setManageGlobalMacrosScriptsTools, "manageGlobalMacrosScriptsTools", Bool,   \
      _, Defaulted)                                                                                                \
    X(manageGlobalVpns, setManageGlobalVpns, "manageGlobalVpns", Bool, _, Defaulted)
class SystemPermission : public Record {
    QV_RECORD(SystemPermission, Record, QV_FIELDS_SystemPermission)

    static constexpr int kFlagCount = kFieldCount;
    bool flagAt(int index) const;
    void setFlagAt(int index, bool value);
    // Holds at least one right that opens the administration; managing the global
    // images alone does not.
    bool hasAdminPermission() const;
};

// One member of the users or groups map: the id and its rights (none for a null).
#define QV_FIELDS_SystemPermissionAssignment(X)                                                                    \
    X(key, setKey, "key", Text, _, 0)                                                                              \
    X(permission, setPermission, "permission", Record, SystemPermission, 0)
class SystemPermissionAssignment : public Record {
    QV_RECORD(SystemPermissionAssignment, Record, QV_FIELDS_SystemPermissionAssignment)
};

// The administrative rights per user id and per group id. A missing map stays missing
// and is written as null.
#define QV_FIELDS_SystemPermissions(X)                                                                             \
    X(users, setUsers, "users", RecordList, SystemPermissionAssignment, KeyedObject)                               \
    X(groups, setGroups, "groups", RecordList, SystemPermissionAssignment, KeyedObject)
class SystemPermissions : public Record {
    QV_RECORD(SystemPermissions, Record, QV_FIELDS_SystemPermissions)

    // The member under `id` of a map: found (with its rights, null for a null value) or not.
    static const SystemPermissionAssignment* find(const RecordList* map, const QString& id);
    // Whether the user holds an administrative right: through his own entry when the
    // users map has one (his groups are then not asked), otherwise through the first of
    // `groups` that lists him as a member, and that group alone.
    bool userHasAtLeastOneAdminPermission(const std::optional<QString>& userId, const QList<Group>& groups) const;
};

// A heartbeat schedule of the privileged-access defaults, carried as sent.
#define QV_FIELDS_PamHeartbeat(X)                                                                                  \
    X(mode, setMode, "mode", Int, _, 0)                                                                            \
    X(frequency, setFrequency, "frequency", Int, _, 0)                                                             \
    X(frequencyUnit, setFrequencyUnit, "frequencyUnit", Int, _, 0)                                                 \
    X(scheduleAtDateTime, setScheduleAtDateTime, "scheduleAtDateTime", DateTime, _, 0)
class PamHeartbeat : public Record {
    QV_RECORD(PamHeartbeat, Record, QV_FIELDS_PamHeartbeat)
};

// The data source's privileged-access defaults, carried as the service sends them.
#define QV_FIELDS_PamConfigurations(X)                                                                             \
    X(heartbeat, setHeartbeat, "heartbeat", Record, PamHeartbeat, 0)                                               \
    X(pamAllowCheckoutOwnerAsApprover, setPamAllowCheckoutOwnerAsApprover, "pamAllowCheckoutOwnerAsApprover", Int, \
      _, 0)                                                                                                        \
    X(pamDefaultCheckoutApprovalMode, setPamDefaultCheckoutApprovalMode, "pamDefaultCheckoutApprovalMode", Int, _, \
      0)                                                                                                           \
    X(passwordTemplateMode, setPasswordTemplateMode, "passwordTemplateMode", Int, _, 0)                            \
    X(resetPasswordScheduleMode, setResetPasswordScheduleMode, "resetPasswordScheduleMode", Int, _, 0)             \
    X(scheduleFrequencyUnit, setScheduleFrequencyUnit, "scheduleFrequencyUnit", Int, _, 0)                         \
    X(autoResetPasswordOnChecking, setAutoResetPasswordOnChecking, "autoResetPasswordOnChecking", Int, _, 0)       \
    X(scheduleFrequency, setScheduleFrequency, "scheduleFrequency", Int, _, 0)                                     \
    X(version, setVersion, "version", Int, _, 0)                                                                   \
    X(periodicTaskMode, setPeriodicTaskMode, "periodicTaskMode", Int, _, 0)                                        \
    X(passwordRotationInterval, setPasswordRotationInterval, "passwordRotationInterval", Int, _, 0)                \
    X(pamCheckoutPolicy, setPamCheckoutPolicy, "pamCheckoutPolicy", Int, _, 0)                                     \
    X(passwordRotationPolicy, setPasswordRotationPolicy, "passwordRotationPolicy", Int, _, 0)                      \
    X(passwordTemplateIdentifier, setPasswordTemplateIdentifier, "passwordTemplateIdentifier", Text, _, 0)         \
    X(scheduleAtDateTime, setScheduleAtDateTime, "scheduleAtDateTime", DateTime, _, 0)                             \
    X(pamDefaultCheckoutReasonMode, setPamDefaultCheckoutReasonMode, "pamDefaultCheckoutReasonMode", Int, _, 0)    \
    X(pamDefaultCheckoutTime, setPamDefaultCheckoutTime, "pamDefaultCheckoutTime", Int, _, 0)                      \
    X(pamDefaultMaxCheckoutTime, setPamDefaultMaxCheckoutTime, "pamDefaultMaxCheckoutTime", Int, _, 0)             \
    X(pamDefaultCheckoutMode, setPamDefaultCheckoutMode, "pamDefaultCheckoutMode", Int, _, 0)
class PamConfigurations : public Record {
    QV_RECORD(PamConfigurations, Record, QV_FIELDS_PamConfigurations)
};

} // namespace models
