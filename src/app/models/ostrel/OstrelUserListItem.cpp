#include "models/ostrel/OstrelUserListItem.h"

namespace models {

QV_DEFINE_RECORD(OstrelUserListItem, QV_FIELDS_OstrelUserListItem, .keyLookup = RecordOptions::KeyLookup::Exact)

QString OstrelUserListItem::getNonNullName() const
{
    const auto full = fullName();
    if (full && !full->isEmpty() && *full != QLatin1String("  "))
        return *full;
    return name().value_or(QString(QLatin1String("")));
}

QStringList OstrelUserListItem::getSearchableNames() const
{
    return {fullName().value_or(QString(QLatin1String(""))).toLower(), name().value_or(QString(QLatin1String(""))).toLower()};
}

} // namespace models
