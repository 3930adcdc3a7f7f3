#pragma once

#include "models/Record.h"
#include "models/RecordReadError.h"

#include <string>

// What reading `json` as a record of `type` reports: "<key path>: <message>", or
// "no error".
inline std::string readErrorText(const models::RecordType& type, const char* json)
{
    try {
        models::Record::readNew(type, Json::parse(json));
    } catch (const models::RecordReadError& e) {
        return e.key() + ": " + e.what();
    }
    return "no error";
}
