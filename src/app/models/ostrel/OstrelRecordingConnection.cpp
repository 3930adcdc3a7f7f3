#include "models/ostrel/OstrelRecordingConnection.h"

namespace models {

QV_DEFINE_RECORD(OstrelRecordingConnection, QV_FIELDS_OstrelRecordingConnection, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelRecordingConnection, .readDefaults = R"({"customFileName": "", "customPromptForName": false, "destination": "", "directoryMode": 0, "fileNameMode": 0, "mode": 0, "sessionRecordingTarget": 0})")

} // namespace models
