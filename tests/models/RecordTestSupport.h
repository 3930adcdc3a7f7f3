#pragma once

// Small helpers shared by the record table tests.

#include "models/Record.h"
#include "JsonKeys.h"

#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

// The text of a fixture under tests/fixtures/models; empty when it is missing.
inline std::string fixtureText(const char* name)
{
    QFile file(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/models/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// "key: message" of a failed read of `json` as `type`, or "no error".
inline std::string readError(const models::RecordType& type, const std::string& json)
{
    try {
        models::Record::readNew(type, Json::parse(json));
    } catch (const models::RecordReadError& e) {
        return e.key() + ": " + e.what();
    }
    return "no error";
}
