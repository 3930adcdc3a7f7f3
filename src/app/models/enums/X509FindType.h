#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_X509FindType(X)                                                                                      \
    X(Thumbprint, 0) X(SubjectName, 1) X(SubjectDistinguishedName, 2) X(IssuerName, 3) X(IssuerDistinguishedName, 4) \
    X(SerialNumber, 5) X(TimeValid, 6) X(TimeNotYetValid, 7) X(TimeExpired, 8) X(TemplateName, 9)                    \
    X(ApplicationPolicy, 10) X(CertificatePolicy, 11) X(Extension, 12) X(KeyUsage, 13) X(SubjectKeyIdentifier, 14)
QV_DECLARE_ENUM(X509FindType)

} // namespace models
