#include "models/ostrel/PamAdDomainGroup.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"distinguishedName": "", "domainName": "", "name": "", "sid": ""})";
const char* const kNewDefaults = R"({"distinguishedName": "", "domainName": ""})";
} // namespace

QV_DEFINE_RECORD(PamAdDomainGroup, QV_FIELDS_PamAdDomainGroup, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PamAdDomainGroup, .readDefaults = kReadDefaults, .newDefaults = kNewDefaults)

PamAdDomainGroup PamAdDomainGroup::make(const QString& name, const QString& sid)
{
    auto group = newRecord<PamAdDomainGroup>();
    group.setName(name);
    group.setSid(sid);
    return group;
}

} // namespace models
