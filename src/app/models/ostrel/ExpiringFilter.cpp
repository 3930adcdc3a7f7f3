#include "models/ostrel/ExpiringFilter.h"

namespace models {

namespace {
const char* const kNewDefaults = R"({"includeExpired": true, "includeStatusExpired": true, "numberOfDays": 30, "repositoriesId": []})";
} // namespace

QV_DEFINE_RECORD(ExpiringFilter, QV_FIELDS_ExpiringFilter, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(ExpiringFilter, .newDefaults = kNewDefaults)

ExpiringFilter ExpiringFilter::forVault(const std::optional<QString>& repositoryId)
{
    auto filter = newRecord<ExpiringFilter>();
    filter.setRepositoryId(repositoryId);
    return filter;
}

} // namespace models
