// The reader check shared by the record targets.
#include "RecordTextCheck.h"

#include "FuzzTarget.h"

#include "models/Record.h"

namespace {

// Reads `text` as a record of `type` the way outside text reaches the reader: parsed
// without exceptions, then read; false when either refuses it.
bool readText(const models::RecordType& type, std::string_view text, std::unique_ptr<models::Record>& out)
{
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        return false;
    }
    try {
        out = models::Record::readNew(type, json);
    } catch (const models::RecordReadError&) {
        return false;
    }
    return out != nullptr;
}

void checkRoundTrip(const models::Record& record)
{
    const Json written = record.toJson();
    std::unique_ptr<models::Record> again;
    try {
        again = models::Record::readNew(record.recordType(), written);
    } catch (const models::RecordReadError&) {
        fuzz::fail("a record writes JSON its reader refuses");
    }
    if (again->toJson() != written) {
        fuzz::fail("a record read back from its JSON writes other JSON");
    }
    const std::unique_ptr<models::Record> copy = record.clone();
    if (!(*copy == record)) {
        fuzz::fail("a record's copy differs from it");
    }
    (void)record.searchInProperties(QStringLiteral("a"));
}

} // namespace

int fuzz::readRecordText(const models::RecordType& type, std::string_view text)
{
    std::unique_ptr<models::Record> record;
    const bool accepted = readText(type, text, record);
    fuzz::checkDepthRefused(text, accepted);
    if (accepted) {
        checkRoundTrip(*record);
    }
    return 0;
}

