#include "models/SelectedApplicationContext.h"

#include "models/RegistryRow.h"
#include "core/Json.h"

SelectedApplicationContext SelectedApplicationContext::fromJson(const Json& row) {
    SelectedApplicationContext c;
    c.id = registry_row::text(row, "id");
    c.serverUrl = registry_row::text(row, "serverUrl");
    c.userID = registry_row::text(row, "userID");
    const auto it = row.find("type");
    if (it != row.end() && it->is_number())
        c.type = registry_row::integer(row, "type");
    return c;
}

Json SelectedApplicationContext::toJson() const {
    return Json{{"id", registry_row::value(id)},
                {"serverUrl", registry_row::value(serverUrl)},
                {"userID", registry_row::value(userID)},
                {"type", registry_row::value(type)}};
}
