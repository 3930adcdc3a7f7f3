#include "models/ostrel/OstrelNotificationPayload.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"ostrelAppId": ""})";
} // namespace

QV_DEFINE_RECORD(OstrelNotificationPayload, QV_FIELDS_OstrelNotificationPayload, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelNotificationPayload, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
