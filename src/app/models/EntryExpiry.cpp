#include "models/EntryExpiry.h"

#include "core/Clock.h"
#include "core/DateHelper.h"
#include "models/Connection.h"
#include "models/connection/DataEntryConnection.h"

namespace models {

namespace {

qint64 instantMs(const DateTime& date)
{
    return date.toQDateTime().toMSecsSinceEpoch();
}

// The data-entry field that holds the expiry of the entry's kind.
std::optional<DateTime> dataEntryDate(const Connection& connection)
{
    if (connection.connectionType() != ConnectionType::DataEntry || !connection.dataEntry())
        return std::nullopt;
    const DataEntryConnection& dataEntry = *connection.dataEntry();
    switch (dataEntry.kind().value_or(DataEntryConnectionType::Default)) {
    case DataEntryConnectionType::CreditCard:
        return EntryExpiry::creditCardExpirationDate(dataEntry);
    case DataEntryConnectionType::Serial:
        return dataEntry.softwareExpiration();
    case DataEntryConnectionType::Passport:
        return dataEntry.passportExpiration();
    default:
        return std::nullopt;
    }
}

std::optional<DateTime> metaDate(const Connection& connection)
{
    return connection.metaInformation() ? connection.metaInformation()->expiration() : std::nullopt;
}

bool withinWindow(const std::optional<DateTime>& date, qint64 nowMs)
{
    if (!date)
        return false;
    const qint64 minutes = (instantMs(*date) - nowMs) / 60000;
    return minutes > 0 && minutes <= EntryExpiry::kExpiringWindowMinutes;
}

bool isDataEntryWithExpiry(const Connection& connection)
{
    if (connection.connectionType() != ConnectionType::DataEntry || !connection.dataEntry())
        return false;
    const auto kind = connection.dataEntry()->kind();
    return kind == DataEntryConnectionType::CreditCard || kind == DataEntryConnectionType::Serial ||
           kind == DataEntryConnectionType::Passport;
}

} // namespace

bool EntryExpiry::isDateAfterNow(const std::optional<DateTime>& date)
{
    return date && instantMs(*date) < Clock::instance().nowMs();
}

std::optional<DateTime> EntryExpiry::creditCardExpirationDate(const DataEntryConnection& dataEntry)
{
    if (const auto full = dataEntry.creditCardExpirationDate())
        return full;
    const QString year = dataEntry.creditCardExpirationYear().value_or(QString());
    const QString month = dataEntry.creditCardExpirationMonth().value_or(QString());
    if (year.isEmpty() || month.isEmpty())
        return std::nullopt;
    bool yearOk = false;
    bool monthOk = false;
    const int y = year.toInt(&yearOk);
    const int m = month.toInt(&monthOk);
    if (!yearOk || !monthOk || m < 1 || m > 12)
        return std::nullopt;
    return DateTime(y, m, 1);
}

bool EntryExpiry::isExpired(const Connection* connection)
{
    if (!connection)
        return false;
    if (const auto meta = metaDate(*connection))
        return isDateAfterNow(meta);
    if (isDataEntryWithExpiry(*connection))
        return isDateAfterNow(dataEntryDate(*connection));
    return connection->status() == kExpiredStatus;
}

bool EntryExpiry::isExpiring(const Connection* connection)
{
    if (!connection)
        return false;
    const qint64 now = Clock::instance().nowMs();
    if (withinWindow(metaDate(*connection), now))
        return true;
    return isDataEntryWithExpiry(*connection) && withinWindow(dataEntryDate(*connection), now);
}

std::optional<DateTime> EntryExpiry::expiringDate(const Connection* connection)
{
    if (!connection)
        return std::nullopt;
    std::optional<DateTime> date = metaDate(*connection);
    if (!date)
        date = dataEntryDate(*connection);
    if (!date)
        return std::nullopt;
    // The same instant as a local time.
    return DateTime::fromQDateTime(date->toQDateTime().toLocalTime());
}

std::optional<QString> EntryExpiry::expirationStatus(const Connection* connection)
{
    const auto date = expiringDate(connection);
    if (!date)
        return std::nullopt;
    return DateHelper::expirationStatus(date->toQDateTime());
}

} // namespace models
