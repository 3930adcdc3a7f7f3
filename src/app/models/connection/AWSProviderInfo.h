#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// The access key id of an AWS privileged-access provider. No unknown-property list.
#define QV_FIELDS_AWSProviderInfo(X) \
    X(accessKeyId,  setAccessKeyId,  "AccessKeyId",   Text,  _,  Resolve)

class AWSProviderInfo : public Record {
    QV_RECORD(AWSProviderInfo, Record, QV_FIELDS_AWSProviderInfo)
};

} // namespace models
