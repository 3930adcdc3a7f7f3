#include "models/SearchOptions.h"

#include "models/RecordExtras.h"
#include "models/RecordRules.h"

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

namespace {

std::optional<QString> textMember(const Json& object, const char* key)
{
    if (!object.is_object())
        return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

QString GlobalSearchEntity::compositeKey() const
{
    const std::optional<QString> applicationId = textMember(application(), "applicationId");
    std::optional<QString> vaultId = textMember(vault(), "id");
    if (!vaultId)
        vaultId = textMember(ostrelVault(), "id");
    if (!vaultId)
        vaultId = textMember(ostrelVault(), "idString");
    if (!vaultId)
        return QString();
    if (!applicationId)
        return *vaultId;
    return *applicationId + u':' + *vaultId;
}

} // namespace models
