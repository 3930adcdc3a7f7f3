#pragma once

#include "models/DecryptedEntry.h"
#include "models/enums/SealState.h"

namespace models {

class SearchResultConnection;

// A server search hit as an entry of the global search: the decrypted entry built from
// the hit, plus what the hit says the entry holds and what the user may do with it, so
// the result list needs no fetch of the entry. A hit that does not say whether the
// entry is a privileged account or sealed lists it as neither.
#define QV_FIELDS_OstrelSearchDecryptedEntry(X)                                                                    \
    X(userName, setUserName, "userName", Text, _, 0)                                                               \
    X(userNameFormatted, setUserNameFormatted, "userNameFormatted", Text, _, 0)                                    \
    X(credentialUserName, setCredentialUserName, "credentialUserName", Text, _, 0)                                 \
    X(hasPassword, setHasPassword, "hasPassword", Bool, _, 0)                                                      \
    X(hasOtp, setHasOtp, "hasOtp", Bool, _, 0)                                                                     \
    X(canViewPassword, setCanViewPassword, "canViewPassword", Bool, _, 0)                                          \
    X(canCopyPassword, setCanCopyPassword, "canCopyPassword", Bool, _, 0)                                          \
    X(canViewOtp, setCanViewOtp, "canViewOtp", Bool, _, 0)                                                         \
    X(canCopyOtp, setCanCopyOtp, "canCopyOtp", Bool, _, 0)                                                         \
    X(isPamAccount, setIsPamAccount, "isPamAccount", Bool, _, Defaulted)                                           \
    X(sealState, setSealState, "sealState", Enum, SealState, Defaulted)
class OstrelSearchDecryptedEntry : public DecryptedEntry {
    QV_RECORD(OstrelSearchDecryptedEntry, DecryptedEntry, QV_FIELDS_OstrelSearchDecryptedEntry)

    // Takes the eleven search fields of a hit (its OTP flags under their hit names
    // "hasOTP", "canViewOTP" and "canCopyOTP"); the entry's own fields are left as they are.
    void setSearchFieldsFrom(const SearchResultConnection& hit);

    // The form that carries a search entry to the quick-access window: the entry's JSON
    // with the marker below and the search fields, "sealState" as its member name
    // ("Sealed"). Absent fields are left out.
    static constexpr const char* kSearchMarker = "_isOstrelSearch";
    Json toSerializedJson() const;
    // True for an object carrying the marker set to true.
    static bool isSerializedSearchEntry(const Json& json);
    // Reads that form back. A value of the wrong type or a seal state that names no
    // member fails with a RecordReadError naming the key.
    static OstrelSearchDecryptedEntry fromSerializedJson(const Json& json);
};

} // namespace models
