#include "models/pam/CertificateInfo.h"

namespace models {

QV_DEFINE_RECORD(CertificateInfo, QV_FIELDS_CertificateInfo)

} // namespace models
