#include "models/ostrel/OstrelTokenContainer.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"gatewayHost": "", "gatewayID": "", "gatewayPort": 0, "gatewaySessionId": "", "gatewayUrl": "", "kdcProxyUrl": "", "token": "", "tokenId": ""})";
} // namespace

QV_DEFINE_RECORD(OstrelTokenContainer, QV_FIELDS_OstrelTokenContainer, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelTokenContainer, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
