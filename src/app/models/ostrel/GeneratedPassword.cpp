#include "models/ostrel/GeneratedPassword.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"password": "", "phonetic": "", "strength": 0})";
} // namespace

QV_DEFINE_RECORD(GeneratedPassword, QV_FIELDS_GeneratedPassword, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(GeneratedPassword, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
