#pragma once

// Small helpers shared by the record table tests.

#include "models/Record.h"
#include "JsonKeys.h"

#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

// The place of `key` among `keys`, or -1.
inline int indexOf(const std::vector<std::string>& keys, const std::string& key)
{
    const auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : int(it - keys.begin());
}

// The text of a fixture under tests/fixtures/models; empty when it is missing.
inline std::string fixtureText(const char* name)
{
    QFile file(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/models/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// "key: message" of a failed read of `json` as `type`, or "no error".
inline std::string readError(const models::RecordType& type, const char* json)
{
    try {
        models::Record::readNew(type, Json::parse(json));
    } catch (const models::RecordReadError& e) {
        return e.key() + ": " + e.what();
    }
    return "no error";
}
