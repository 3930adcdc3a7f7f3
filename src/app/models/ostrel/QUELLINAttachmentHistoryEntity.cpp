#include "models/ostrel/QUELLINAttachmentHistoryEntity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"attachmentID": "", "filename": "", "historyType": "", "id": "", "username": ""})";
} // namespace

QV_DEFINE_RECORD(QUELLINAttachmentHistoryEntity, QV_FIELDS_QUELLINAttachmentHistoryEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(QUELLINAttachmentHistoryEntity, .readDefaults = kReadDefaults)

} // namespace models
