#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// The entry counters of a server vault or folder.
#define QV_FIELDS_SummaryModel(X) \
    X(sessionCount,              setSessionCount,              "sessionCount",              Int, _, 0) \
    X(folderCount,               setFolderCount,               "folderCount",               Int, _, 0) \
    X(credentialCount,           setCredentialCount,           "credentialCount",           Int, _, 0) \
    X(dataEntryCount,            setDataEntryCount,            "dataEntryCount",            Int, _, 0) \
    X(documentCount,             setDocumentCount,             "documentCount",             Int, _, 0) \
    X(contactCount,              setContactCount,              "contactCount",              Int, _, 0) \
    X(sessionScriptToolCount,    setSessionScriptToolCount,    "sessionScriptToolCount",    Int, _, 0) \
    X(synchronizerCount,         setSynchronizerCount,         "synchronizerCount",         Int, _, 0) \
    X(vpnCount,                  setVpnCount,                  "vpnCount",                  Int, _, 0) \
    X(certificateCount,          setCertificateCount,          "certificateCount",          Int, _, 0) \
    X(brokenEntryCount,          setBrokenEntryCount,          "brokenEntryCount",          Int, _, 0) \
    X(pendingApprovalEntryCount, setPendingApprovalEntryCount, "pendingApprovalEntryCount", Int, _, 0) \
    X(allEntriesCount,           setAllEntriesCount,           "allEntriesCount",           Int, _, 0)
class SummaryModel : public Record {
    QV_RECORD(SummaryModel, Record, QV_FIELDS_SummaryModel)
};

} // namespace models
