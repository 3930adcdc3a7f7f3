#include "models/gateway/X509CertificateOSTREL.h"

namespace models {

QV_DEFINE_RECORD(X509CertificateOSTREL, QV_FIELDS_X509CertificateOSTREL)

} // namespace models
