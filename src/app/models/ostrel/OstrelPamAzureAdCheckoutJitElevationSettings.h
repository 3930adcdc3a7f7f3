#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/PamConnectionType.h"
#include "models/ostrel/PamAzureAdGroup.h"

namespace models {

// The elevation asked for with the check-out of a cloud directory account; its kind is always
// AzureADUser.
#define QV_FIELDS_OstrelPamAzureAdCheckoutJitElevationSettings(X) \
    X(credentialType,  setCredentialType,  "credentialType",  Enum,          PamConnectionType,                     0) \
    X(groupsRequested, setGroupsRequested, "groupsRequested", RecordList,    PamAzureAdGroup,                       0)
class OstrelPamAzureAdCheckoutJitElevationSettings : public Record {
    QV_RECORD(OstrelPamAzureAdCheckoutJitElevationSettings, Record, QV_FIELDS_OstrelPamAzureAdCheckoutJitElevationSettings)

public:
    static OstrelPamAzureAdCheckoutJitElevationSettings make(const QList<PamAzureAdGroup>& groups);
};

} // namespace models
