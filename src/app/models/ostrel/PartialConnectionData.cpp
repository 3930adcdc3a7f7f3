#include "models/ostrel/PartialConnectionData.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"userName": "", "username": ""})";
} // namespace

QV_DEFINE_RECORD(PartialConnectionData, QV_FIELDS_PartialConnectionData, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PartialConnectionData, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

QString PartialConnectionData::effectiveUserName() const
{
    const QString camel = userName().value_or(QString());
    return camel.isEmpty() ? username().value_or(QString()) : camel;
}

} // namespace models
