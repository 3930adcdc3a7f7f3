#pragma once

#include "models/connection/SharedSetting.h"
#include "models/ostrel/AdministrativePermissionAssignment.h"
#include "models/ostrel/DataSourceSettings.h"
#include "models/ostrel/OstrelAccountInfoEntity.h"
#include "models/ostrel/OstrelEffectivePermissions.h"
#include "models/ostrel/OstrelVault.h"
#include "models/ostrel/SummaryModel.h"
#include "models/ostrel/UserEntity.h"
#include "objectdb/Object.h"

#include <optional>

// Rebuilds the server account and vault records from their object-store entities (and
// writes the stored form of a permission grant). Stored properties go into the fields of
// the same name; a stored null stays absent. Enumerations are stored as their position in
// declaration order.
//
// The readers throw models::RecordReadError, naming the property that failed and never
// its value: a stored position outside its enumeration (Argument), or a user whose
// account, profile or security part is not linked (Type).
class OstrelAccountMapper {
public:
    OstrelAccountMapper() = delete;

    // A vault from OBOstrelVault (its settings from the linked OBRepositorySettings). The
    // vault password is restored; quick-add entries are not stored.
    static models::OstrelVault vaultFromOB(objectdb::Object& entity);
    static models::RepositorySettings repositorySettingsFromOB(const objectdb::Object& entity);
    // How a server vault is written: alone (an absent offline permission counts as allowed,
    // an absent master password stays absent) or as part of the vault list (absent flags
    // false, an absent master password as the empty text). Absent texts are stored empty.
    enum class VaultForm { Single, Listed };
    // Fills a new OBOstrelVault object; the settings link is left to the caller.
    static void vaultToOB(const models::OstrelVault& vault, objectdb::Object& entity, VaultForm form);
    // Fills a new OBRepositorySettings object; absent settings store false and empty values.
    static void repositorySettingsToOB(const models::RepositorySettings* settings, objectdb::Object& entity);
    static models::SummaryModel summaryFromOB(const objectdb::Object& entity);

    // A user from OBUserEntity with its three linked parts. The account's password is never
    // stored and comes back as "".
    static models::UserEntity userFromOB(objectdb::Object& entity);
    static models::UserAccountEntity userAccountFromOB(const objectdb::Object& entity);
    static models::UserProfileEntity userProfileFromOB(objectdb::Object& entity);
    static models::UserSecurityEntity userSecurityFromOB(objectdb::Object& entity);
    static models::CustomSecurity customSecurityFromOB(const objectdb::Object& entity);

    // The signed-in user's account information from OBOstrelAccountInfoEntity: its id from
    // the stored "accountInfoId" (the user id when that is empty), its user id kept apart.
    static models::OstrelAccountInfoEntity accountInfoFromOB(const objectdb::Object& entity);

    // A data source's settings from OBDataSourceSettings: user templates from the linked
    // OBUserInfoTemplate objects, password templates decoded from their JSON text,
    // clipboard settings rebuilt from the two stored values; no secure-send region.
    static models::DataSourceSettings dataSourceSettingsFromOB(objectdb::Object& entity);
    // The stored JSON text of the password templates: none for no text, an empty text or
    // anything but a JSON list; otherwise the list's objects read as templates, in order,
    // other elements skipped.
    static std::optional<models::RecordList> decodePasswordConfigurationTemplates(const std::optional<QString>& text);

    // A grant from OBOstrelAdministrativePermissionAssignment; none for a permission code
    // this client does not know (an unknown scope is global).
    static std::optional<models::AdministrativePermissionAssignment>
    administrativePermissionFromOB(const objectdb::Object& entity);
    // Fills a new (never stored) OBOstrelAdministrativePermissionAssignment object.
    static void administrativePermissionToOB(const models::AdministrativePermissionAssignment& assignment,
                                             objectdb::Object& entity);
    // One shared setting of a profile, OBSharedSetting: an absent name or value is stored
    // as the empty text.
    static models::SharedSetting sharedSettingFromOB(const objectdb::Object& entity);
    static void sharedSettingToOB(const models::SharedSetting& setting, objectdb::Object& entity);


    static models::OstrelAdministrativePermissionsMeta permissionsMetaFromOB(const objectdb::Object& entity);
};
