#include "models/ostrel/OstrelSearchDecryptedEntry.h"

#include "models/RecordReadError.h"
#include "models/ostrel/SearchResultConnection.h"

namespace models {

QV_DEFINE_RECORD(OstrelSearchDecryptedEntry, QV_FIELDS_OstrelSearchDecryptedEntry,
                 .keyLookup = RecordOptions::KeyLookup::Exact, .writeNulls = false)

void OstrelSearchDecryptedEntry::setSearchFieldsFrom(const SearchResultConnection& hit)
{
    setUserName(hit.userName());
    setUserNameFormatted(hit.userNameFormatted());
    setCredentialUserName(hit.credentialUserName());
    setHasPassword(hit.hasPassword());
    setHasOtp(hit.hasOTP());
    setCanViewPassword(hit.canViewPassword());
    setCanCopyPassword(hit.canCopyPassword());
    setCanViewOtp(hit.canViewOTP());
    setCanCopyOtp(hit.canCopyOTP());
    setIsPamAccount(hit.isPamAccount().value_or(false));
    setSealState(hit.sealState().value_or(SealState::None));
}

Json OstrelSearchDecryptedEntry::toSerializedJson() const
{
    Json json = toJson();
    json[kSearchMarker] = true;
    json["sealState"] = std::string(enumMemberName(sealState().value_or(SealState::None)));
    return json;
}

bool OstrelSearchDecryptedEntry::isSerializedSearchEntry(const Json& json)
{
    if (!json.is_object())
        return false;
    const auto marker = json.find(kSearchMarker);
    return marker != json.end() && marker->is_boolean() && marker->get<bool>();
}

OstrelSearchDecryptedEntry OstrelSearchDecryptedEntry::fromSerializedJson(const Json& json)
{
    if (!json.is_object())
        throw RecordReadError(RecordReadError::Kind::Type, "", "expected a map");
    Json form = json;
    form.erase(kSearchMarker);
    // The seal state travels by name; a code is taken as the engine takes any code.
    if (const auto seal = form.find("sealState"); seal != form.end() && seal->is_string()) {
        const EnumMember* member = enumTypeOf<SealState>().memberNamed(seal->get<std::string>());
        if (!member)
            throw RecordReadError(RecordReadError::Kind::Argument, "sealState",
                                  "sealState: not a seal state name");
        *seal = member->code;
    }
    return fromJson(form);
}

} // namespace models
