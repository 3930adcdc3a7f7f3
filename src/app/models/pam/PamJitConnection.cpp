#include "models/pam/PamJitConnection.h"

namespace models {

QV_DEFINE_RECORD(PamJitConnection, QV_FIELDS_PamJitConnection)

} // namespace models
