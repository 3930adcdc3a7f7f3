#include "models/ostrel/ConnectionStateReportInformation.h"

namespace models {

QV_DEFINE_RECORD(ConnectionStateReportInformation, QV_FIELDS_ConnectionStateReportInformation, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(ConnectionStateReportInformation, .readDefaults = R"({"machineName": "", "state": 0, "comment": "", "creationLoggedUserName": "", "creationUsername": ""})", .newDefaults = R"({"machineName": "", "state": 0, "comment": "", "creationLoggedUserName": "", "creationUsername": ""})")

} // namespace models
