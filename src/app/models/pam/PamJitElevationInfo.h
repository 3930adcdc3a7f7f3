#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/pam/PamJitGroup.h"
#include "models/pam/PamJitPrivilegeSet.h"

namespace models {

// The just-in-time elevation settings of a provider: the groups it may grant and the privilege sets
// that bundle them. The key is "DelayInSecond", singular.
#define QV_FIELDS_PamJitElevationInfo(X) \
    X(associatePrivilegeSetsWithEntries, setAssociatePrivilegeSetsWithEntries, "AssociatePrivilegeSetsWithEntries", Bool,       _,                  0) \
    X(authorizedGroups,                  setAuthorizedGroups,                  "AuthorizedGroups",                  RecordList, PamJitGroup,        Resolve) \
    X(delayInSecond,                     setDelayInSecond,                     "DelayInSecond",                     Int,        _,                  0) \
    X(privilegeSets,                     setPrivilegeSets,                     "PrivilegeSets",                     RecordList, PamJitPrivilegeSet, Resolve) \
    X(privilegeSetsEnabled,              setPrivilegeSetsEnabled,              "PrivilegeSetsEnabled",              Bool,       _,                  0) \
    X(sshJitAuthorizedTemplateIds,       setSshJitAuthorizedTemplateIds,       "SshJitAuthorizedTemplateIds",       TextList,   _,                  0) \
    X(templateAccountCreationLocation,   setTemplateAccountCreationLocation,   "TemplateAccountCreationLocation",   Text,       _,                  Resolve) \
    X(temporaryGroupCreationLocation,    setTemporaryGroupCreationLocation,    "TemporaryGroupCreationLocation",    Text,       _,                  Resolve) \
    X(temporaryGroupNamePrefix,          setTemporaryGroupNamePrefix,          "TemporaryGroupNamePrefix",          Text,       _,                  Resolve) \
    X(isEmpty,                           setIsEmpty,                           "IsEmpty",                           Bool,       _,                  0)

class PamJitElevationInfo : public Record {
    QV_RECORD(PamJitElevationInfo, Record, QV_FIELDS_PamJitElevationInfo)
};

} // namespace models
