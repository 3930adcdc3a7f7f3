#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PhonebookTypeList(X) X(Default, 0) X(FileSpecific, 1) X(Embedded, 2) X(Linked, 3)
QV_DECLARE_ENUM(PhonebookTypeList)

} // namespace models
