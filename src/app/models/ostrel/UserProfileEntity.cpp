#include "models/ostrel/UserProfileEntity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"fullName": "", "address": "", "cellPhone": "", "companyName": "", "countryCode": "", "countryName": "", "culture": "", "department": "", "fax": "", "firstName": "", "gravatarEmail": "", "gravatarUrl": "", "jobTitle": "", "lastName": "", "phone": "", "sharedSettings": "", "state": "", "subscribeToNewsletter": false, "usageProfile": 0, "workphone": ""})";
} // namespace

QV_DEFINE_RECORD(UserProfileEntity, QV_FIELDS_UserProfileEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(UserProfileEntity, .readDefaults = kReadDefaults)

QString UserProfileEntity::getNonNullName() const
{
    const QString full = fullName().value_or(QString());
    if (!full.isEmpty() && full != QLatin1String("  "))
        return full;
    return firstName().value_or(QString()) + QLatin1Char(' ') + lastName().value_or(QString());
}

} // namespace models
