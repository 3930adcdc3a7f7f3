#include "models/OstrelRecent.h"

#include "models/RecentConnection.h"
#include "models/RegistryRow.h"
#include "core/Json.h"

OstrelRecent OstrelRecent::fromJson(const Json& row) {
    return OstrelRecent{registry_row::text(row, "serverUrl"), registry_row::text(row, "serverName"),
                        recentTimeFromJson(row, "created")};
}

Json OstrelRecent::toJson() const {
    return Json{{"serverUrl", registry_row::value(serverUrl)},
                {"serverName", registry_row::value(serverName)},
                {"created", recentTimeToJson(created)}};
}
