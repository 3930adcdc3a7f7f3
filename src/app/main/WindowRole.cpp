#include "main/WindowRole.h"

#include "core/Json.h"
#include "core/OutsideJson.h"

namespace {
bool hasStringValue(const Json& object, const char* wanted)
{
    for (const auto& [key, value] : object.items()) {
        if (value.is_string() && value.get_ref<const std::string&>() == wanted) {
            return true;
        }
    }
    return false;
}
} // namespace

WindowRole windowRoleFromArguments(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.first() != QLatin1String("multi_window")) {
        return WindowRole::main;
    }
    Json options = Json::object();
    if (arguments.size() > 2) {
        Json parsed = OutsideJson::tryParse(arguments[2].toUtf8()).value_or(Json());
        if (parsed.is_object()) {
            options = std::move(parsed);
        }
    }
    if (hasStringValue(options, "telemetry_monitor")) {
        return WindowRole::telemetryMonitor;
    }
    if (hasStringValue(options, "create_sub_window")) {
        return WindowRole::quickAccess;
    }
    return WindowRole::emptySecondary;
}
