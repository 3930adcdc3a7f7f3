#include "models/EntryViewRecords.h"

#include "core/Json.h"

namespace models {

namespace {

// The rights of a cloud vault permission, in the order its writer emits them.
const char* const kVaultRights[] = {
    "viewVault", "manageVault", "addEntries", "editEntries", "deleteEntries", "restoreEntries", "executeEntries",
    "viewPassword", "viewPasswordHistory", "clearHistory", "manageAttachments", "manageDocumentation",
    "viewEntryLogs", "viewEntryHistory", "viewActivityLogs", "viewDeletedEntries", "exportEntries",
    "temporaryAccessApprover", "viewSensitiveHistory", "viewSensitive", "forceCheckin", "approveCheckout",
    "viewEntries", "viewRecordings", "editVPNSSHGatewayConfiguration", "editSessionRecordingConfiguration",
};

QString masked(const std::optional<QString>& secret)
{
    return secret ? QStringLiteral("***") : QStringLiteral("null");
}

QString orNull(const std::optional<QString>& text)
{
    return text.value_or(QStringLiteral("null"));
}

} // namespace

QString CredentialData::toString() const
{
    return QStringLiteral("CredentialData(username: %1, domain: %2, password: %3, safePassword: %4, safeValue: %5, "
                          "jsonPath: %6, privateKey: %7, passphrase: %8, promptRequired: %9)")
        .arg(username, domain, masked(password), masked(safePassword), masked(safeValue), jsonPath,
             masked(privateKey), masked(passphrase), promptRequired ? QStringLiteral("true") : QStringLiteral("false"));
}

Json PermissionModel::restrictedVaultPermissions()
{
    Json permission = Json::object();
    for (const char* right : kVaultRights)
        permission[right] = std::string_view(right) == "viewVault";
    return permission;
}

bool PermissionModel::isRestricted(Json& permission)
{
    if (!permission.is_object())
        return false;
    permission.erase("roleId");
    const Json restricted = restrictedVaultPermissions();
    if (permission.size() != restricted.size())
        return false;
    for (const auto& [key, value] : restricted.items()) {
        const auto it = permission.find(key);
        if (it == permission.end() || *it != value)
            return false;
    }
    return true;
}

} // namespace models
