#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/AmazonRegionEndpoint.h"

namespace models {

#define QV_FIELDS_AwsIamConnection(X) \
    X(accessKeyId,            setAccessKeyId,            "AccessKeyId",             Text,  _,                     Resolve) \
    X(defaultRegionEndpoint,  setDefaultRegionEndpoint,  "DefaultRegionEndpoint",   Enum,  AmazonRegionEndpoint,  0) \
    X(safeSecretAccessKey,    setSafeSecretAccessKey,    "SafeSecretAccessKey",     Text,  _,                     Secret | Resolve) \
    X(secretAccessKey,        setSecretAccessKey,        "SecretAccessKey",         Text,  _,                     Secret | Resolve)

class AwsIamConnection : public BaseConnection {
    QV_RECORD(AwsIamConnection, BaseConnection, QV_FIELDS_AwsIamConnection)
};

} // namespace models
