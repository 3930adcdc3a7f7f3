#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// The description of a gateway's certificate in the gateway health answer.
#define QV_FIELDS_X509CertificateOSTREL(X) \
    X(expiresOn,         setExpiresOn,         "ExpiresOn",         DateTime, _, 0) \
    X(friendlyName,      setFriendlyName,      "FriendlyName",      Text,     _, 0) \
    X(issuedByCN,        setIssuedByCN,        "IssuedByCN",        Text,     _, 0) \
    X(issuedByO,         setIssuedByO,         "IssuedByO",         Text,     _, 0) \
    X(issuedByOU,        setIssuedByOU,        "IssuedByOU",        Text,     _, 0) \
    X(issuedOn,          setIssuedOn,          "IssuedOn",          DateTime, _, 0) \
    X(issuedToCN,        setIssuedToCN,        "IssuedToCN",        Text,     _, 0) \
    X(issuedToO,         setIssuedToO,         "IssuedToO",         Text,     _, 0) \
    X(issuedToOU,        setIssuedToOU,        "IssuedToOU",        Text,     _, 0) \
    X(statusInformation, setStatusInformation, "StatusInformation", Text,     _, 0) \
    X(thumbprint,        setThumbprint,        "Thumbprint",        Text,     _, 0) \
    X(version,           setVersion,           "Version",           Int,      _, 0)

class X509CertificateOSTREL : public Record {
    QV_RECORD(X509CertificateOSTREL, Record, QV_FIELDS_X509CertificateOSTREL)
};

} // namespace models
