#include "models/ostrel/OstrelImportResult.h"

#include "core/LogHelper.h"
#include "core/StringHelper.h"
#include "models/ostrel/ServerJsonReading.h"

namespace models {

namespace {

template <class T>
QList<T> objectItems(const Json& json, const char* key)
{
    QList<T> items;
    const auto it = json.find(key);
    if (it == json.end() || !it->is_array())
        return items;
    for (const Json& item : *it)
        if (item.is_object())
            items.append(T::fromJson(item));
    return items;
}

} // namespace

OstrelImportError OstrelImportError::fromJson(const Json& json)
{
    OstrelImportError error;
    error.connectionId = serverjson::optText(json, "connectionId");
    // The message is checked but not kept: the views show their own text.
    if (!serverjson::optText(json, "errorMessage")) {
        const auto result = json.find("result");
        if (result != json.end() && result->is_object())
            serverjson::optText(*result, "errorMessage");
    }
    return error;
}

OstrelImportForbiddenMatch OstrelImportForbiddenMatch::fromJson(const Json& json)
{
    OstrelImportForbiddenMatch match;
    match.matchedValue = serverjson::text(json, "matchedValue");
    match.isExactMatch = serverjson::optNumber(json, "verificationMode") == 1;
    return match;
}

OstrelImportForbiddenWarning OstrelImportForbiddenWarning::fromJson(const Json& json)
{
    OstrelImportForbiddenWarning warning;
    warning.connectionId = serverjson::optText(json, "connectionId");
    warning.name = serverjson::text(json, "name");
    warning.forbiddenMatches = objectItems<OstrelImportForbiddenMatch>(json, "forbiddenMatches");
    return warning;
}

OstrelImportResult OstrelImportResult::fromJson(const Json& json)
{
    OstrelImportResult result;
    const auto added = json.find("added");
    if (added != json.end() && added->is_array()) {
        for (const Json& item : *added) {
            if (!item.is_object())
                continue;
            const auto id = serverjson::optText(item, "id");
            const QString group = serverjson::text(item, "group");
            if (id && !group.isEmpty())
                result.addedGroupById.insert(*id, group);
        }
    }
    for (const char* count : {"addCount", "ignoreCount", "overwriteCount", "skipCount"})
        serverjson::optNumber(json, count);
    result.errors = objectItems<OstrelImportError>(json, "errors");
    for (auto& warning : objectItems<OstrelImportForbiddenWarning>(json, "warnings"))
        if (!warning.forbiddenMatches.isEmpty())
            result.warnings.append(std::move(warning));
    return result;
}

std::optional<OstrelImportResult> OstrelImportResult::fromResponseBody(const QString& body)
{
    const Json decoded = StringHelper::jsonDecodeSafe(body);
    if (!decoded.is_object()) {
        LogHelper::writeInLog(QStringLiteral("OstrelImportResult: unparsable import response body"));
        return std::nullopt;
    }
    const qint64 code = serverjson::optNumber(decoded, "result").value_or(0);
    const auto data = decoded.find("data");
    if (code == 1 && data != decoded.end() && data->is_object())
        return fromJson(*data);
    LogHelper::writeInLog(QStringLiteral("OstrelImportResult: import rejected, result=%1").arg(code));
    return std::nullopt;
}

} // namespace models
