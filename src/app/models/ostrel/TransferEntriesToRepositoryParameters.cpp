#include "models/ostrel/TransferEntriesToRepositoryParameters.h"

namespace models {

namespace {
const char* const kNewDefaults = R"({"entries": []})";
} // namespace

QV_DEFINE_RECORD(TransferEntriesToRepositoryParameters, QV_FIELDS_TransferEntriesToRepositoryParameters, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(TransferEntriesToRepositoryParameters, .newDefaults = kNewDefaults)

} // namespace models
