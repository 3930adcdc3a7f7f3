#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// The certificate of a certificate account and the passphrase that opens it.
#define QV_FIELDS_OstrelCertificateInfo(X) \
    X(certificate, setCertificate, "certificate", Text,          _,                                     0) \
    X(passphrase,  setPassphrase,  "passphrase",  Text,          _,                                     Secret)
class OstrelCertificateInfo : public Record {
    QV_RECORD(OstrelCertificateInfo, Record, QV_FIELDS_OstrelCertificateInfo)
};

} // namespace models
