#include "stores/OstrelAccountMapper.h"

#include "core/StringHelper.h"
#include "models/RecordReadError.h"
#include "models/connection/SharedSetting.h"
#include "models/enums/DashboardConfigurationMode.h"
#include "models/enums/ForbiddenPasswordUsage.h"
#include "models/enums/PasswordComplexityUsage.h"
#include "stores/ObjectBoxEntities.h"

#include <QDateTime>

#include <stdexcept>
#include <string>

using models::FieldValue;
using models::Record;
using models::RecordReadError;

namespace {

const objectdb::PropertyDef& propertyOf(const objectdb::Object& entity, const char* name)
{
    const objectdb::PropertyDef* p = entity.entity().property(QString::fromLatin1(name));
    if (!p)
        throw std::logic_error(entity.entity().name.toStdString() + " has no property " + name);
    return *p;
}

// The stored value of a plain property, in the form of the record's field.
std::optional<FieldValue> storedValue(const objectdb::Object& entity, const char* property)
{
    const objectdb::PropertyDef& p = propertyOf(entity, property);
    if (entity.isNull(p.id))
        return std::nullopt;
    switch (p.type) {
    case objectdb::PropertyType::String:
        return FieldValue(*entity.optionalString(p.id));
    case objectdb::PropertyType::Long:
        return FieldValue(*entity.optionalInteger(p.id));
    case objectdb::PropertyType::Bool:
        return FieldValue(*entity.optionalBoolean(p.id));
    case objectdb::PropertyType::StringVector: {
        models::TextList list;
        for (const QString& s : entity.strings(p.id))
            list.append(s);
        return FieldValue(std::move(list));
    }
    case objectdb::PropertyType::Date:
        return FieldValue(DateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(*entity.dateMs(p.id)).toLocalTime()));
    default:
        throw std::logic_error(std::string("unexpected stored type of ") + property);
    }
}

// Copies stored properties into the fields of the same key.
void copyStored(Record& record, const objectdb::Object& entity, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        record.setFieldValue(name, storedValue(entity, name));
}

// Copies a stored property into a field of another key.
void copyStoredAs(Record& record, const objectdb::Object& entity, const char* property, const char* key)
{
    record.setFieldValue(key, storedValue(entity, property));
}

// The code of the member at the stored position of the field's enumeration; none when
// nothing is stored.
void copyPosition(Record& record, const objectdb::Object& entity, const char* name)
{
    const std::optional<qint64> position = entity.optionalInteger(propertyOf(entity, name).id);
    if (!position) {
        record.setFieldValue(name, std::nullopt);
        return;
    }
    const models::EnumType& type = record.recordType().field(record.recordType().indexOfKey(name)).enumType();
    const auto members = type.members();
    if (*position < 0 || *position >= qint64(members.size()))
        throw RecordReadError(RecordReadError::Kind::Argument, name,
                              "position " + std::to_string(*position) + " is outside " + type.name());
    record.setFieldValue(name, FieldValue(members[size_t(*position)].code));
}

std::shared_ptr<objectdb::Object> requiredTarget(objectdb::Object& entity, const objectdb::Property& relation,
                                                 const char* name)
{
    auto target = entity.target(relation.propertyId);
    if (!target)
        throw RecordReadError(RecordReadError::Kind::Type, name, "Null check operator used on a null value");
    return target;
}

// Stores a field value in the plain property of the same name; an absent value as null.
void storeValue(objectdb::Object& entity, const char* property, const FieldValue* value)
{
    const objectdb::PropertyDef& p = propertyOf(entity, property);
    if (!value) {
        entity.setNull(p.id);
        return;
    }
    switch (p.type) {
    case objectdb::PropertyType::String:
        entity.setString(p.id, std::get<QString>(*value));
        return;
    case objectdb::PropertyType::Long:
        entity.setInteger(p.id, std::get<qint64>(*value));
        return;
    case objectdb::PropertyType::Bool:
        entity.setBoolean(p.id, std::get<bool>(*value));
        return;
    case objectdb::PropertyType::StringVector: {
        QStringList list;
        for (const std::optional<QString>& s : std::get<models::TextList>(*value))
            list.append(s.value_or(QString()));
        entity.setStrings(p.id, list);
        return;
    }
    case objectdb::PropertyType::Date:
        entity.setDateMs(p.id, std::get<DateTime>(*value).toQDateTime().toMSecsSinceEpoch());
        return;
    default:
        throw std::logic_error(std::string("unexpected stored type of ") + property);
    }
}

// Stores fields in the properties of the same key.
void storeFields(const Record& record, objectdb::Object& entity, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        storeValue(entity, name, record.fieldValue(name));
}

// Stores an enumeration field as the position of its member in declaration order; an
// absent value or a code the enumeration does not hold as null.
void storePosition(const Record& record, objectdb::Object& entity, const char* name)
{
    const objectdb::PropertyDef& p = propertyOf(entity, name);
    const FieldValue* value = record.fieldValue(name);
    if (value && std::holds_alternative<qint64>(*value)) {
        const models::EnumType& type = record.recordType().field(record.recordType().indexOfKey(name)).enumType();
        const auto members = type.members();
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i].code == std::get<qint64>(*value)) {
                entity.setInteger(p.id, qint64(i));
                return;
            }
        }
    }
    entity.setNull(p.id);
}

const char* const kOstrelVaultTexts[] = {"name", "description", "idString", "image", "imageBytes", "imageName",
                                         "creationDate", "modifiedDate", "modifiedLoggedUserName", "modifiedUserName",
                                         "repositorySettingsValue"};
const char* const kOstrelVaultFlags[] = {"hasCustomImage", "isAllowedOffline", "hasSecurityProvider",
                                         "isLocked", "isPrivate", "selected"};

} // namespace

models::OstrelVault OstrelAccountMapper::vaultFromOB(objectdb::Object& entity)
{
    models::OstrelVault vault;
    copyStoredAs(vault, entity, "vaultId", "id");
    copyStored(vault, entity,
               {"name", "description", "hasCustomImage", "idString", "isPrivate", "repositorySettingsValue", "selected",
                "hasSecurityProvider", "creationDate", "imageBytes", "imageName", "isAllowedOffline", "modifiedDate",
                "modifiedLoggedUserName", "modifiedUserName", "isLocked", "image", "sortPriority",
                "recentlyViewedDate", "offlineEntriesLoaded", "masterPassword"});
    if (const auto settings = entity.target(OBOstrelVault_::repositorySettings.propertyId))
        vault.setRepositorySettings(repositorySettingsFromOB(*settings));
    return vault;
}

models::RepositorySettings OstrelAccountMapper::repositorySettingsFromOB(const objectdb::Object& entity)
{
    models::RepositorySettings settings;
    copyStored(settings, entity,
               {"allowSave", "alwaysAskForOldPassword", "isPasswordProtected", "isVersionCompatible",
                "masterPasswordHash", "securityProviderName", "securityProviderSettings", "sortPriority",
                "vaultAllowAccessRequestRole", "vaultOwnerUsersAndRoles", "vaultOwnerUsersAndRolesIDs",
                "vaultSecurityLevel", "vaultType", "version", "isEmpty"});
    copyPosition(settings, entity, "vaultContentType");
    return settings;
}

models::SummaryModel OstrelAccountMapper::summaryFromOB(const objectdb::Object& entity)
{
    models::SummaryModel summary;
    copyStored(summary, entity,
               {"sessionCount", "folderCount", "credentialCount", "dataEntryCount", "documentCount", "contactCount",
                "sessionScriptToolCount", "synchronizerCount", "vpnCount", "certificateCount", "brokenEntryCount",
                "pendingApprovalEntryCount", "allEntriesCount"});
    return summary;
}

models::UserEntity OstrelAccountMapper::userFromOB(objectdb::Object& entity)
{
    models::UserEntity user;
    copyStoredAs(user, entity, "userId", "id");
    copyStored(user, entity,
               {"allRepositoryIds", "creationDate", "disableUserGravatar", "display", "roleGroups", "roles",
                "sendEmailInvite"});
    user.setUserAccount(userAccountFromOB(*requiredTarget(entity, OBUserEntity_::userAccount, "userAccount")));
    user.setUserProfile(userProfileFromOB(*requiredTarget(entity, OBUserEntity_::userProfile, "userProfile")));
    user.setUserSecurity(userSecurityFromOB(*requiredTarget(entity, OBUserEntity_::userSecurity, "userSecurity")));
    return user;
}

models::UserAccountEntity OstrelAccountMapper::userAccountFromOB(const objectdb::Object& entity)
{
    models::UserAccountEntity account;
    copyStoredAs(account, entity, "accountId", "id");
    copyStored(account, entity,
               {"hasPrivateVault", "hasSpecificSettings", "isChangePasswordAllowed", "connectionOverrides",
                "connectionOverridesLegacy", "connectionOverridesSafe", "connectionOverridesCacheID",
                "createdByLoggedUserName", "createdByUserName", "creationDate", "data", "email", "fullName", "isOwner",
                "isTemplate", "lastLoginDate", "lastPasswordChangedDate", "modifiedDate", "modifiedLoggedUserName",
                "modifiedUserName", "resetTwoFactor", "securityKey", "userMustChangePasswordAtNextLogon"});
    // The account password never reaches the local store.
    account.setPassword(QString(QLatin1String("")));
    return account;
}

models::UserProfileEntity OstrelAccountMapper::userProfileFromOB(objectdb::Object& entity)
{
    models::UserProfileEntity profile;
    copyStoredAs(profile, entity, "userProfileId", "id");
    copyStored(profile, entity,
               {"fullName", "address", "cellPhone", "companyName", "countryCode", "countryName", "creationDate",
                "culture", "department", "fax", "firstName", "gravatarEmail", "gravatarUrl", "jobTitle", "lastName",
                "phone", "state", "subscribeToNewsletter", "usageProfile", "userID", "workphone"});
    models::RecordList shared;
    for (const auto& setting : entity.related(QString::fromLatin1(OBUserProfileEntity_::sharedSettingEntities))) {
        models::SharedSetting item;
        item.setName(setting->optionalString(OBSharedSetting_::name.propertyId));
        item.setValue(setting->optionalString(OBSharedSetting_::value.propertyId));
        shared.append(models::RecordBox(item));
    }
    profile.setSharedSettingList(std::move(shared));
    return profile;
}

models::UserSecurityEntity OstrelAccountMapper::userSecurityFromOB(objectdb::Object& entity)
{
    models::UserSecurityEntity security;
    copyStoredAs(security, entity, "userSecurityEntityId", "id");
    copyStored(security, entity,
               {"domainName", "authenticationType", "isPrimaryLinkedAccountID", "isServerUserTypeAssumed",
                "linkedAccountIDWasReadFromTheDataSource", "assigned", "hasAccessCli", "hasAccessTrevalk",
                "hasAccessScripting", "hasUserVaultAccess", "hasAccessWeb", "hasAccessAtelion", "isAdministrator",
                "isEnabled", "isLockedOut", "lastLockoutDate", "loginEmail", "modifiedDate", "modifiedLoggedUserName",
                "modifiedUserName", "name", "repositories", "securityKey", "upn", "userType", "linkedAccountID"});
    // The store spells the remote-connection rights differently from the server.
    static const std::pair<const char*, const char*> kRenamed[] = {
        {"hasAccessAndroidPelq", "hasAccessAndroidPELQ"}, {"hasAccessIOSPelq", "hasAccessIOSPELQ"},
        {"hasAccessLinuxPelq", "hasAccessLinuxPELQ"},     {"hasAccessMacPelq", "hasAccessMacPELQ"},
        {"hasAccessPelq", "hasAccessPELQ"},               {"hasAccessWebLogin", "hasAccessTalvoric"},
        {"hasAccessWindowsPelq", "hasAccessWindowsPELQ"},
    };
    for (const auto& [property, key] : kRenamed)
        copyStoredAs(security, entity, property, key);
    if (const auto custom = entity.target(OBUserSecurityEntity_::customSecurity.propertyId))
        security.setCustomSecurityEntity(customSecurityFromOB(*custom));
    return security;
}

models::CustomSecurity OstrelAccountMapper::customSecurityFromOB(const objectdb::Object& entity)
{
    models::CustomSecurity custom;
    copyStored(custom, entity,
               {"allowPersonalConnection", "azureADFederation", "containedDatabaseUser", "offlineMode",
                "selectedDayOfWeek", "timeBasedUsageDays", "timeBasedUsageHours", "timeBasedUsageEndTime",
                "timeBasedUsageStartTime", "disableSqlUserManagement", "atelionOfflineMode", "isEmpty",
                "allowDragAndDrop"});
    custom.setHasUserVaultAccess(models::DefaultBoolean::Default);
    return custom;
}

models::OstrelAccountInfoEntity OstrelAccountMapper::accountInfoFromOB(const objectdb::Object& entity)
{
    models::OstrelAccountInfoEntity account;
    copyStored(account, entity,
               {"address", "cellPhone", "city", "companyName", "countryCode", "countryName", "creationDate", "culture",
                "department", "email", "fax", "firstName", "gravatarEmail", "gravatarUrl", "hasTwoFactorEnabled",
                "jobTitle", "language", "lastName", "phone", "state", "userName", "workPhone", "zipCode",
                "authenticationType", "dbId", "hasLegacyPrivateVault", "isAdmin", "userId", "displayName",
                "usageProfile"});
    // The account's own id is kept apart from the user id: owner lists name the account.
    const QString stored = entity.optionalString(OBOstrelAccountInfoEntity_::accountInfoId.propertyId).value_or(QString());
    account.setId(stored.isEmpty() ? account.userId().value_or(QString(QLatin1String(""))) : stored);
    return account;
}

models::DataSourceSettings OstrelAccountMapper::dataSourceSettingsFromOB(objectdb::Object& entity)
{
    models::DataSourceSettings settings;
    copyStored(settings, entity,
               {"dbid", "offlineModeExpiration", "systemMessage", "disablePrivateVault", "disableUserVaultExport",
                "webBrowserExtensionMode", "allowConnectionStates", "passwordPwnedUsage", "defaultPasswordTemplate",
                "forceDefaultPasswordTemplate", "forceDefaultStatus", "forceDefaultStatusMessage",
                "quenduvarSendRequirePassphrase", "secureMessagePermission"});
    models::TextList excluded;
    for (const QString& type : entity.strings(OBDataSourceSettings_::excludedTypes.propertyId))
        excluded.append(type);
    settings.setExcludedTypes(std::move(excluded));

    models::RecordList templates;
    for (const auto& stored : entity.related(QString::fromLatin1(OBDataSourceSettings_::userTemplates))) {
        models::UserInfoTemplate item;
        copyStored(item, *stored, {"hasUserVaultAccess", "isEmpty", "usageProfile"});
        templates.append(models::RecordBox(item));
    }
    settings.setUserTemplatesArray(std::move(templates));

    for (const char* name : {"forbiddenPasswordUsage", "dashboardConfigurationMode", "passwordComplexityUsage"})
        copyPosition(settings, entity, name);

    settings.setPasswordConfigurationTemplates(decodePasswordConfigurationTemplates(
        entity.optionalString(OBDataSourceSettings_::passwordConfigurationTemplatesJson.propertyId)));

    models::AtelionClipboardSettings clipboard;
    clipboard.setForceClearClipboard(entity.boolean(OBDataSourceSettings_::forceClearClipboard));
    clipboard.setForceClearClipboardDelay(entity.integer(OBDataSourceSettings_::forceClearClipboardDelay));
    settings.setAtelionClipboardSettings(clipboard);
    return settings;
}

std::optional<models::RecordList>
OstrelAccountMapper::decodePasswordConfigurationTemplates(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const Json decoded = StringHelper::jsonDecodeSafe(*text);
    if (!decoded.is_array())
        return std::nullopt;
    models::RecordList templates;
    for (const Json& element : decoded) {
        if (element.is_object())
            templates.append(models::RecordBox(models::PasswordConfiguration::fromJson(element)));
    }
    return templates;
}

std::optional<models::AdministrativePermissionAssignment>
OstrelAccountMapper::administrativePermissionFromOB(const objectdb::Object& entity)
{
    using Entity = OBOstrelAdministrativePermissionAssignment_;
    const auto code = entity.optionalInteger(Entity::permissionValue.propertyId);
    const auto permission = code ? models::administrativePermissionFromValue(*code) : std::nullopt;
    if (!permission)
        return std::nullopt;
    models::AdministrativePermissionAssignment assignment;
    assignment.permission = *permission;
    const auto scope = entity.optionalInteger(Entity::scopeTypeValue.propertyId);
    assignment.scopeType = scope ? models::scopeTypeFromValue(*scope) : models::OstrelAdministrativeRoleAssignmentScopeType::global;
    assignment.resourceId = entity.optionalString(Entity::resourceId.propertyId);
    if (const auto end = entity.dateMs(Entity::endDateUtc))
        assignment.endDateUtc = QDateTime::fromMSecsSinceEpoch(*end, Qt::UTC);
    assignment.roleAssignmentId = entity.optionalString(Entity::roleAssignmentId.propertyId).value_or(QString(QLatin1String("")));
    assignment.grantReason = entity.optionalString(Entity::grantReason.propertyId);
    return assignment;
}

void OstrelAccountMapper::administrativePermissionToOB(const models::AdministrativePermissionAssignment& assignment,
                                                       objectdb::Object& entity)
{
    using Entity = OBOstrelAdministrativePermissionAssignment_;
    entity.setId(0);
    entity.setInteger(Entity::permissionValue.propertyId, qint64(assignment.permission));
    entity.setInteger(Entity::scopeTypeValue.propertyId, qint64(assignment.scopeType));
    entity.setString(Entity::resourceId.propertyId, assignment.resourceId);
    entity.setDateMs(Entity::endDateUtc.propertyId,
                     assignment.endDateUtc ? std::optional<qint64>(assignment.endDateUtc->toMSecsSinceEpoch()) : std::nullopt);
    entity.setString(Entity::roleAssignmentId.propertyId, assignment.roleAssignmentId);
    entity.setString(Entity::grantReason.propertyId, assignment.grantReason);
}

models::OstrelAdministrativePermissionsMeta OstrelAccountMapper::permissionsMetaFromOB(const objectdb::Object& entity)
{
    using Entity = OBOstrelAdministrativePermissionsMeta_;
    models::OstrelAdministrativePermissionsMeta meta;
    if (const auto synced = entity.dateMs(Entity::lastSyncAt))
        meta.lastSyncAt = QDateTime::fromMSecsSinceEpoch(*synced, Qt::UTC);
    meta.legacyAdminFallback = entity.boolean(Entity::legacyAdminFallback);
    return meta;
}

void OstrelAccountMapper::vaultToOB(const models::OstrelVault& vault, objectdb::Object& entity, VaultForm form)
{
    entity.setId(0);
    entity.setString(OBOstrelVault_::vaultId.propertyId, vault.id().value_or(QString()));
    for (const char* name : kOstrelVaultTexts) {
        const FieldValue* value = vault.fieldValue(name);
        entity.setString(propertyOf(entity, name).id, value ? std::get<QString>(*value) : QString());
    }
    for (const char* name : kOstrelVaultFlags) {
        const FieldValue* value = vault.fieldValue(name);
        entity.setBoolean(propertyOf(entity, name).id, value ? std::get<bool>(*value) : false);
    }
    // One vault written alone counts as allowed offline until the server says otherwise.
    if (form == VaultForm::Single && !vault.isAllowedOffline())
        entity.setBoolean(OBOstrelVault_::isAllowedOffline.propertyId, true);
    entity.setInteger(OBOstrelVault_::sortPriority.propertyId, vault.sortPriority().value_or(0));
    storeFields(vault, entity, {"offlineEntriesLoaded", "recentlyViewedDate", "masterPassword"});
    if (form == VaultForm::Listed && !vault.masterPassword())
        entity.setString(OBOstrelVault_::masterPassword.propertyId, QString());
}

void OstrelAccountMapper::repositorySettingsToOB(const models::RepositorySettings* settings, objectdb::Object& entity)
{
    entity.setId(0);
    const models::RepositorySettings none;
    const models::RepositorySettings& source = settings ? *settings : none;
    // Every field of absent settings reads as false or empty.
    for (const char* name : {"allowSave", "alwaysAskForOldPassword", "isPasswordProtected", "isVersionCompatible", "isEmpty"}) {
        const FieldValue* value = source.fieldValue(name);
        entity.setBoolean(propertyOf(entity, name).id, value ? std::get<bool>(*value) : false);
    }
    for (const char* name : {"masterPasswordHash", "securityProviderName", "securityProviderSettings"}) {
        const FieldValue* value = source.fieldValue(name);
        entity.setString(propertyOf(entity, name).id, value ? std::get<QString>(*value) : QString());
    }
    storeFields(source, entity,
                {"sortPriority", "vaultAllowAccessRequestRole", "vaultOwnerUsersAndRoles", "vaultOwnerUsersAndRolesIDs",
                 "vaultSecurityLevel", "vaultType", "version"});
    storePosition(source, entity, "vaultContentType");
}

models::SharedSetting OstrelAccountMapper::sharedSettingFromOB(const objectdb::Object& entity)
{
    models::SharedSetting setting;
    setting.setName(entity.optionalString(OBSharedSetting_::name.propertyId).value_or(QString()));
    setting.setValue(entity.optionalString(OBSharedSetting_::value.propertyId).value_or(QString()));
    return setting;
}

void OstrelAccountMapper::sharedSettingToOB(const models::SharedSetting& setting, objectdb::Object& entity)
{
    entity.setId(0);
    entity.setString(OBSharedSetting_::name.propertyId, setting.name().value_or(QString()));
    entity.setString(OBSharedSetting_::value.propertyId, setting.value().value_or(QString()));
}

