#include "models/credentials/PasskeyOtherUI.h"

namespace models {

QV_DEFINE_RECORD(PasskeyOtherUI, QV_FIELDS_PasskeyOtherUI)

} // namespace models
