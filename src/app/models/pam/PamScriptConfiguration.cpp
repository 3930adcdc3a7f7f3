#include "models/pam/PamScriptConfiguration.h"

namespace models {

QV_DEFINE_RECORD(PamScriptConfiguration, QV_FIELDS_PamScriptConfiguration)

} // namespace models
