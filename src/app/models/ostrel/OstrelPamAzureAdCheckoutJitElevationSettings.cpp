#include "models/ostrel/OstrelPamAzureAdCheckoutJitElevationSettings.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"credentialType": 8, "groupsRequested": []})";
} // namespace

QV_DEFINE_RECORD(OstrelPamAzureAdCheckoutJitElevationSettings, QV_FIELDS_OstrelPamAzureAdCheckoutJitElevationSettings, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelPamAzureAdCheckoutJitElevationSettings, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

OstrelPamAzureAdCheckoutJitElevationSettings OstrelPamAzureAdCheckoutJitElevationSettings::make(
    const QList<PamAzureAdGroup>& groups)
{
    auto settings = newRecord<OstrelPamAzureAdCheckoutJitElevationSettings>();
    settings.setGroupsRequested(RecordList(groups.begin(), groups.end()));
    return settings;
}

} // namespace models
