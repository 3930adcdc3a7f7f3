#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_X509CredentialCertificateSource(X) X(StoredInDatabase, 0) X(LinkToCertificateStore, 1)
QV_DECLARE_ENUM(X509CredentialCertificateSource)

} // namespace models
