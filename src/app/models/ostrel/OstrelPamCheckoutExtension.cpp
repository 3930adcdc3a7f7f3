#include "models/ostrel/OstrelPamCheckoutExtension.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"approverMessage": "", "approverName": "", "isMfaValidated": false, "reason": "", "requestedByUserName": "", "reviewerName": "", "ticketNumber": ""})";
} // namespace

QV_DEFINE_RECORD(OstrelPamCheckoutExtension, QV_FIELDS_OstrelPamCheckoutExtension, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelPamCheckoutExtension, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
