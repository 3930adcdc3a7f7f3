#pragma once

#include "JsonKeys.h"
#include "RecordTestSupport.h"
#include "models/Record.h"
#include "models/RecordReadError.h"

#include <string>
#include <vector>

// The keys an empty object of `type` is written back with, in order.
inline std::vector<std::string> emptyForm(const models::RecordType& type)
{
    return keysOf(models::Record::readNew(type, Json::object())->toJson());
}
