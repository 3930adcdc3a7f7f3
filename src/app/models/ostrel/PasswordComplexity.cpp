#include "models/ostrel/PasswordComplexity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"id": "", "length": 0, "minimumLengthCount": 0, "minimumLowerCaseCount": 0, "minimumNumericCount": 0, "minimumSymbolCount": 0, "minimumUpperCaseCount": 0, "name": "", "unknownProperties": [], "validation": 0, "isEmpty": false})";
} // namespace

QV_DEFINE_RECORD(PasswordComplexity, QV_FIELDS_PasswordComplexity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PasswordComplexity, .readDefaults = kReadDefaults)

} // namespace models
