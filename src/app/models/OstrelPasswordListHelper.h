#pragma once

#include "core/Json.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace models {

// The password-list items of a server entry ("Credentials" → "PasswordList"), in
// their JSON form: resolved secrets moved to the plain fields before the list is
// edited, the masked-secret check that forbids editing, and the item's expiry text.
class OstrelPasswordListHelper {
public:
    // Copies each non-empty resolved value ("SafePassword", "SafeOTPKey", and the
    // "SafeCode" / "SafeValue" of recovery codes and custom values) to its plain twin
    // and clears the resolved one. Non-objects and a non-list are left alone.
    static void moveResolvedSecretsToPlainFields(Json* items);
    // True when any item, recovery code or custom value still holds the marker.
    static bool hasMaskedSecrets(const Json& items);

    // An ISO 8601 date or date-time as local time; none for missing or bad text.
    static std::optional<QDateTime> expirationFromString(const std::optional<QString>& text);
    // Local midnight of the date's calendar day, "yyyy-MM-ddTHH:mm:ss".
    static QString expirationToString(const QDateTime& date);
};

} // namespace models
