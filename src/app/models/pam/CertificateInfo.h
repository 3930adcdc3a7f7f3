#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// A certificate of a privileged account and its passphrase; the account keeps the protected form
// of the whole record as a text.
#define QV_FIELDS_CertificateInfo(X) \
    X(certificate, setCertificate, "Certificate", Text, _, Resolve) \
    X(passphrase,  setPassphrase,  "Passphrase",  Text, _, Secret | Resolve)

class CertificateInfo : public Record {
    QV_RECORD(CertificateInfo, Record, QV_FIELDS_CertificateInfo)
};

} // namespace models
