#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/AWSCredentialMode.h"

namespace models {

// The access key id of an AWS privileged account and how it logs on. No unknown-property
// list.
#define QV_FIELDS_AWSAccountInfo(X) \
    X(accessKeyId,     setAccessKeyId,     "AccessKeyId",      Text,  _,                  Resolve) \
    X(credentialMode,  setCredentialMode,  "CredentialMode",   Enum,  AWSCredentialMode,  0)

class AWSAccountInfo : public Record {
    QV_RECORD(AWSAccountInfo, Record, QV_FIELDS_AWSAccountInfo)
};

} // namespace models
