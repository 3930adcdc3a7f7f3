#include "models/pam/PamJitPrivilegeSet.h"

namespace models {

QV_DEFINE_RECORD(PamJitPrivilegeSet, QV_FIELDS_PamJitPrivilegeSet)

} // namespace models
