#include "models/ostrel/OstrelPamUserSummary.h"

namespace models {

QV_DEFINE_RECORD(OstrelPamUserSummary, QV_FIELDS_OstrelPamUserSummary, .keyLookup = RecordOptions::KeyLookup::Exact)

QString OstrelPamUserSummary::getNonNullName() const
{
    const QString full = fullName().value_or(QString());
    if (!full.isEmpty() && full != QLatin1String("  "))
        return full;
    return username().value_or(QString());
}

} // namespace models
