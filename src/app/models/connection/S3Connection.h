#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/AmazonRegionEndpoint.h"
#include "models/enums/S3ProviderType.h"

namespace models {

#define QV_FIELDS_S3Connection(X) \
    X(accessKeyId,            setAccessKeyId,            "AccessKeyId",             Text,  _,                     Resolve) \
    X(amazonRegionEndpoint,   setAmazonRegionEndpoint,   "AmazonRegionEndpoint",    Enum,  AmazonRegionEndpoint,  0) \
    X(endpointName,           setEndpointName,           "EndpointName",            Text,  _,                     Resolve) \
    X(forcedBucket,           setForcedBucket,           "ForcedBucket",            Text,  _,                     Resolve) \
    X(forcePathStyle,         setForcePathStyle,         "ForcePathStyle",          Bool,  _,                     0) \
    X(localPath,              setLocalPath,              "LocalPath",               Text,  _,                     Resolve) \
    X(s3Provider,             setS3Provider,             "S3Provider",              Enum,  S3ProviderType,        0) \
    X(safeSecretAccessKeyID,  setSafeSecretAccessKeyID,  "SafeSecretAccessKeyID",   Text,  _,                     Secret | Resolve) \
    X(secretAccessKeyID,      setSecretAccessKeyID,      "SecretAccessKeyID",       Text,  _,                     Secret | Resolve) \
    X(serviceURL,             setServiceURL,             "ServiceURL",              Text,  _,                     Resolve) \
    X(showFilesInTreeView,    setShowFilesInTreeView,    "ShowFilesInTreeView",     Bool,  _,                     0) \
    X(showLocalFiles,         setShowLocalFiles,         "ShowLocalFiles",          Bool,  _,                     0)

class S3Connection : public BaseConnection {
    QV_RECORD(S3Connection, BaseConnection, QV_FIELDS_S3Connection)
};

} // namespace models
