#include "models/BusinessRecent.h"

#include "models/RecentConnection.h"
#include "models/RegistryRow.h"
#include "core/Json.h"

BusinessRecent BusinessRecent::fromJson(const Json& row) {
    return BusinessRecent{registry_row::text(row, "name"), registry_row::text(row, "url"),
                          recentTimeFromJson(row, "created")};
}

Json BusinessRecent::toJson() const {
    return Json{{"name", registry_row::value(name)},
                {"url", registry_row::value(url)},
                {"created", recentTimeToJson(created)}};
}
