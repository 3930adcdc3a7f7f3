#include "models/SearchOptions.h"

#include "models/AuthenticatedUser.h"
#include "models/DecryptedEntry.h"
#include "models/Entry.h"
#include "models/LightApplication.h"
#include "models/RecordExtras.h"
#include "models/RecordRules.h"
#include "models/Vault.h"
#include "models/ostrel/OstrelAccountInfoEntity.h"
#include "models/ostrel/OstrelVault.h"
#include "models/ostrel/PartialConnectionModel.h"

namespace models {

QV_DEFINE_RECORD(SearchOptions, QV_FIELDS_SearchOptions, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(SearchOptions, .readDefaults = R"({"includeAll": false, "includeUsername": false, "includeUrl": false,
                                 "includeDescription": false, "includeTags": false, "includeHost": false,
                                 "includeFolder": false, "includeType": false, "includeStatusMessage": false,
                                 "defaultVaultIds": [], "hideEntriesWithoutWebUrl": false})")
QV_DEFINE_RECORD(GlobalSearchEntity, QV_FIELDS_GlobalSearchEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(GlobalSearchEntity, .readDefaults = R"({"source": "Memory"})")

bool SearchOptions::hasAnyInclude() const
{
    for (const auto flag : {includeAll(), includeUsername(), includeUrl(), includeDescription(), includeTags(),
                            includeHost(), includeFolder(), includeType(), includeStatusMessage()}) {
        if (flag.value_or(false))
            return true;
    }
    return false;
}

SearchParameter searchParameterFromName(const std::optional<QString>& name)
{
    return name && *name == u"OR" ? SearchParameter::OR : SearchParameter::AND;
}

QString GlobalSearchEntity::compositeKey() const
{
    std::optional<QString> applicationId;
    const Json source = application();
    if (source.is_object()) {
        const auto it = source.find("applicationId");
        if (it != source.end() && it->is_string())
            applicationId = QString::fromStdString(it->get<std::string>());
    }
    std::optional<QString> vaultId = vault() ? vault()->id() : std::nullopt;
    if (!vaultId && ostrelVault())
        vaultId = ostrelVault()->id();
    if (!vaultId && ostrelVault())
        vaultId = ostrelVault()->idString();
    if (!vaultId)
        return QString();
    if (!applicationId)
        return *vaultId;
    return *applicationId + u':' + *vaultId;
}

std::optional<::LightApplication> GlobalSearchEntity::lightApplication() const
{
    const Json source = application();
    if (!source.is_object())
        return std::nullopt;
    return ::LightApplication::fromJson(source);
}

} // namespace models
