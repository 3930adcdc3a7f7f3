#pragma once

#include "JsonKeys.h"
#include "models/Record.h"
#include "models/RecordReadError.h"

#include <string>
#include <vector>

// The keys an empty object of `type` is written back with, in order.
inline std::vector<std::string> emptyForm(const models::RecordType& type)
{
    return keysOf(models::Record::readNew(type, Json::object())->toJson());
}

// "key: message" of the error that reading `json` as `type` fails with, or "no error".
inline std::string readError(const models::RecordType& type, const std::string& json)
{
    try {
        models::Record::readNew(type, Json::parse(json));
    } catch (const models::RecordReadError& e) {
        return e.key() + ": " + e.what();
    }
    return "no error";
}
