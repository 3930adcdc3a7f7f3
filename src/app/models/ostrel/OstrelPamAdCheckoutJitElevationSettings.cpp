#include "models/ostrel/OstrelPamAdCheckoutJitElevationSettings.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"credentialType": 3, "groupsRequested": []})";
} // namespace

QV_DEFINE_RECORD(OstrelPamAdCheckoutJitElevationSettings, QV_FIELDS_OstrelPamAdCheckoutJitElevationSettings, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelPamAdCheckoutJitElevationSettings, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

OstrelPamAdCheckoutJitElevationSettings OstrelPamAdCheckoutJitElevationSettings::make(
    PamConnectionType credentialType, const QList<PamAdDomainGroup>& groups, std::optional<QString> dynamicGroupSid)
{
    OstrelPamAdCheckoutJitElevationSettings settings;
    settings.setCredentialType(credentialType);
    settings.setDynamicGroupSid(std::move(dynamicGroupSid));
    settings.setGroupsRequested(RecordList(groups.begin(), groups.end()));
    return settings;
}

} // namespace models
