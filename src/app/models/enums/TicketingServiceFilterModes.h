#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TicketingServiceFilterModes(X) X(Default, 0) X(Incident, 1) X(Problem, 2) X(ChangeRequest, 3) X(Task, 4)
QV_DECLARE_ENUM(TicketingServiceFilterModes)

} // namespace models
