#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/PamConnectionType.h"
#include "models/ostrel/PamAdDomainGroup.h"

namespace models {

// The elevation asked for with the check-out of a domain account: the directory groups to
// join for the time of the check-out.
#define QV_FIELDS_OstrelPamAdCheckoutJitElevationSettings(X) \
    X(credentialType,  setCredentialType,  "credentialType",  Enum,          PamConnectionType,                     0) \
    X(dynamicGroupSid, setDynamicGroupSid, "dynamicGroupSid", Text,          _,                                     0) \
    X(groupsRequested, setGroupsRequested, "groupsRequested", RecordList,    PamAdDomainGroup,                      StrictList)
class OstrelPamAdCheckoutJitElevationSettings : public Record {
    QV_RECORD(OstrelPamAdCheckoutJitElevationSettings, Record, QV_FIELDS_OstrelPamAdCheckoutJitElevationSettings)

public:
    static OstrelPamAdCheckoutJitElevationSettings make(PamConnectionType credentialType, const QList<PamAdDomainGroup>& groups,
                                                        std::optional<QString> dynamicGroupSid = std::nullopt);
};

} // namespace models
