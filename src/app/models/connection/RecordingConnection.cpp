#include "models/connection/RecordingConnection.h"

namespace models {

QV_DEFINE_RECORD(RecordingConnection, QV_FIELDS_RecordingConnection)

} // namespace models
