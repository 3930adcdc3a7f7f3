#include "models/ostrel/CredentialPasskey.h"

namespace models {

QV_DEFINE_RECORD(CredentialPasskey, QV_FIELDS_CredentialPasskey, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(CredentialPasskey, .readDefaults = R"({"passkeyRpID": "", "passkeyID": "", "passkeySignCount": 0, "passkeyUserHandle": ""})",
                 .newDefaults = R"({"passkeyOtherUI": {}, "passkeyPrivateKey": {}, "passkeyRpID": "", "passkeyID": "", "passkeySignCount": 0, "passkeyUserHandle": ""})")

} // namespace models
