#include "models/ostrel/ProviderViewModel.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"type": 0})";
} // namespace

QV_DEFINE_RECORD(ProviderViewModel, QV_FIELDS_ProviderViewModel, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(ProviderViewModel, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
