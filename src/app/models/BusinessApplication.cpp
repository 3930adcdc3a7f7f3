#include "models/BusinessApplication.h"

#include "core/StringHelper.h"

#include "models/OstrelApplication.h"
#include "models/RegistryRow.h"

namespace {

using F = RegistryField<BusinessApplication>;
using A = BusinessApplication;
// The columns before and after "settings".
const F kHead[] = {
    {"id", &A::id}, {"email", &A::email}, {"type", &A::type}, {"url", &A::url}, {"name", &A::name},
    {"version", &A::version}, {"userId", &A::userId}, {"organizationId", &A::organizationId},
    {"providerId", &A::providerId},
};
const F kTail[] = {
    {"isCurrent", &A::isCurrent},
    {"userFullName", &A::userFullName},
    {"isPersonal", &A::isPersonal},
    {"skipOfflineMessage", &A::skipOfflineMessage},
    {"isLinkedForCloudBackup", &A::isLinkedForCloudBackup},
    {"userVaultId", &A::userVaultId},
    {"useEncryptionService", &A::useEncryptionService},
    {"forceBiometricLock", &A::forceBiometricLock},
    {"autofillTimeStamp", &A::autofillTimeStamp},
    {"status", &A::status},
    {"systemMessageHashToHide", &A::systemMessageHashToHide},
    {"skipSystemMessage", &A::skipSystemMessage},
    {"autofillSyncedEntriesCount", &A::autofillSyncedEntriesCount},
    {"subdomainUrl", &A::subdomainUrl},
    {"isFree", &A::isFree},
    {"hash", &A::hash},
    {"shouldUpdateAtelion", &A::shouldUpdateAtelion},
    {"migratedFromPersonal", &A::migratedFromPersonal},
    {"priority", &A::priority},
};

} // namespace

BusinessSettings BusinessSettings::fromJson(const Json& json) {
    return BusinessSettings{registry_row::text(json, "landingVaultId")};
}

Json BusinessSettings::toJson() const { return Json{{"landingVaultId", registry_row::value(landingVaultId)}}; }

BusinessApplication BusinessApplication::fromJson(const Json& source) {
    Json row = source;
    registry_row::textToInteger(row, "status", true);
    registry_row::textToInteger(row, "isCurrent", false);
    BusinessApplication app;
    registry_row::read<BusinessApplication>(app, row, kHead);
    registry_row::read<BusinessApplication>(app, row, kTail);
    registry_row::read<BusinessApplication>(app, row, kLaunchOptionFields<BusinessApplication>);
    // The program always writes the settings from a record; a row without readable settings
    // (missing, empty or not an object) reads as empty settings rather than failing the list.
    if (const auto text = registry_row::text(row, "settings")) {
        const Json settings = StringHelper::jsonDecodeSafe(*text);
        if (settings.is_object())
            app.settings = BusinessSettings::fromJson(settings);
    }
    return app;
}

Json BusinessApplication::toJson() const {
    Json row = Json::object();
    registry_row::write<BusinessApplication>(*this, row, kHead);
    row["settings"] = StringHelper::jsonEncodeSafe(settings.toJson()).toStdString();
    registry_row::write<BusinessApplication>(*this, row, kTail);
    registry_row::write<BusinessApplication>(*this, row, kLaunchOptionFields<BusinessApplication>);
    return row;
}

std::optional<QString> BusinessApplication::getAutofillTimeStamp() const {
    return formatAutofillTimeStamp(autofillTimeStamp);
}
