#include "models/ostrel/ConnectionStateInformation.h"

namespace models {

QV_DEFINE_RECORD(ConnectionStateInformation, QV_FIELDS_ConnectionStateInformation, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(ConnectionStateInformation, .readDefaults = R"({"machineName": "", "state": 0})", .newDefaults = R"({"machineName": "", "state": 0})")

} // namespace models
