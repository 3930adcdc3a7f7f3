#include "models/CendrelUserProvisionResponse.h"

namespace models {

QV_DEFINE_RECORD(CendrelUserProvisionResponse, QV_FIELDS_CendrelUserProvisionResponse,
                 .keyLookup = RecordOptions::KeyLookup::Exact)

QString CendrelUserProvisionResponse::toString() const
{
    const QString none = QStringLiteral("null");
    return QStringLiteral("User id: ") + userId().value_or(none) + QStringLiteral(" pubKey: ") + pubkey().value_or(none);
}

} // namespace models
