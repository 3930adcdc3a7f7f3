#include "models/ostrel/ConnectionInfoEntity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"splittedGroupMain": [], "attachmentCount": 0, "attachmentPrivateCount": 0, "connectionType": 0, "connexionTypeIcon": "", "connexionTypeString": "", "data": "", "group": "", "groupMain": "", "handbookCount": 0, "intelligentCacheAction": 0, "inventoryReportCount": 0, "isPrivate": false, "name": "", "parentID": "", "repositoryID": "", "todoOpenCount": 0, "version": ""})";
} // namespace

QV_DEFINE_RECORD(ConnectionInfoEntity, QV_FIELDS_ConnectionInfoEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(ConnectionInfoEntity, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
