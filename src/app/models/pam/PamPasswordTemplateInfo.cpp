#include "models/pam/PamPasswordTemplateInfo.h"

namespace models {

QV_DEFINE_RECORD(PamPasswordTemplateInfo, QV_FIELDS_PamPasswordTemplateInfo)

} // namespace models
