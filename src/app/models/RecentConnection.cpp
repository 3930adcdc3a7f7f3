#include "models/RecentConnection.h"

#include "models/RegistryRow.h"
#include "core/Json.h"

Json recentTimeToJson(const std::optional<QDateTime>& time) {
    if (!time || !time->isValid())
        return nullptr;
    return time->toString(Qt::ISODateWithMs).toStdString();
}

std::optional<QDateTime> recentTimeFromJson(const Json& row, const char* key) {
    const auto text = registry_row::text(row, key);
    if (!text)
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!time.isValid())
        throw models::RecordReadError(models::RecordReadError::Kind::Format, key,
                                      std::string("The value of ") + key + " is not an ISO-8601 time");
    return time;
}
