#include "models/OstrelPasswordListHelper.h"

#include "core/DateHelper.h"



namespace models {

namespace {

const std::string kMasked = "[#XX#]";

bool nonEmptyText(const Json& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_string() && !it->get_ref<const std::string&>().empty();
}

// Moves a non-empty resolved value to its plain twin; the resolved one is cleared in
// every case.
void moveOne(Json& object, const char* resolved, const char* plain)
{
    if (nonEmptyText(object, resolved))
        object[plain] = object[resolved];
    object[resolved] = nullptr;
}

bool isMasked(const Json& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_string() && it->get_ref<const std::string&>() == kMasked;
}

template <class F>
void forEachObjectIn(Json& object, const char* listKey, F&& f)
{
    auto it = object.find(listKey);
    if (it == object.end() || !it->is_array())
        return;
    for (Json& item : *it)
        if (item.is_object())
            f(item);
}

template <class F>
bool anyObjectIn(const Json& object, const char* listKey, F&& f)
{
    auto it = object.find(listKey);
    if (it == object.end() || !it->is_array())
        return false;
    for (const Json& item : *it)
        if (item.is_object() && f(item))
            return true;
    return false;
}

} // namespace

void OstrelPasswordListHelper::moveResolvedSecretsToPlainFields(Json* items)
{
    if (!items || !items->is_array())
        return;
    for (Json& item : *items) {
        if (!item.is_object())
            continue;
        moveOne(item, "SafePassword", "Password");
        moveOne(item, "SafeOTPKey", "OTPKey");
        forEachObjectIn(item, "OTPRecoveryCodes", [](Json& code) { moveOne(code, "SafeCode", "Code"); });
        forEachObjectIn(item, "CustomProperties", [](Json& value) { moveOne(value, "SafeValue", "Value"); });
    }
}

bool OstrelPasswordListHelper::hasMaskedSecrets(const Json& items)
{
    if (!items.is_array())
        return false;
    for (const Json& item : items) {
        if (!item.is_object())
            continue;
        if (isMasked(item, "Password") || isMasked(item, "SafePassword") || isMasked(item, "OTPKey")
            || isMasked(item, "SafeOTPKey"))
            return true;
        if (anyObjectIn(item, "OTPRecoveryCodes",
                        [](const Json& code) { return isMasked(code, "Code") || isMasked(code, "SafeCode"); }))
            return true;
        if (anyObjectIn(item, "CustomProperties",
                        [](const Json& value) { return isMasked(value, "Value") || isMasked(value, "SafeValue"); }))
            return true;
    }
    return false;
}

std::optional<QDateTime> OstrelPasswordListHelper::expirationFromString(const std::optional<QString>& text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    const QString value = text->trimmed();
    const QDate dateOnly = QDate::fromString(value, Qt::ISODate);
    if (dateOnly.isValid() && value.size() == 10)
        return QDateTime(dateOnly, QTime(0, 0));
    QDateTime parsed = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    // A time with a zone or offset is shown in local time; one without is local already.
    if (parsed.timeSpec() != Qt::LocalTime)
        parsed = parsed.toLocalTime();
    return parsed;
}

QString OstrelPasswordListHelper::expirationToString(const QDateTime& date)
{
    const QDateTime midnight(date.date(), QTime(0, 0));
    return DateHelper::format(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"), midnight)
        .value_or(midnight.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
}

} // namespace models
