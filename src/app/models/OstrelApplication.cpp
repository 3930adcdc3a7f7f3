#include "models/OstrelApplication.h"

#include "models/RegistryRow.h"

#include <QDateTime>

namespace {

using F = RegistryField<OstrelApplication>;
using A = OstrelApplication;
const F kHead[] = {
    {"serverUrl", &A::serverUrl},
    {"serverName", &A::serverName},
    {"serverVersion", &A::serverVersion},
    {"sessionKey", &A::sessionKey},
    {"fullName", &A::fullName},
    {"culture", &A::culture},
    {"id", &A::id},
    {"userID", &A::userID},
    {"tokenId", &A::tokenId},
    {"email", &A::email},
    {"name", &A::name},
    {"display", &A::display},
    {"access", &A::access},
    {"isAdmin", &A::isAdmin},
    {"systemMessage", &A::systemMessage},
    {"systemMessageHashToHide", &A::systemMessageHashToHide},
    {"skipSystemMessage", &A::skipSystemMessage},
    {"uid", &A::uid},
    {"dbId", &A::dbId},
    {"enabledLocalNotifications", &A::enabledLocalNotifications},
    {"isCurrent", &A::isCurrent},
    {"autofillTimeStamp", &A::autofillTimeStamp},
    {"status", &A::status},
    {"autofillSyncedEntriesCount", &A::autofillSyncedEntriesCount},
    {"priority", &A::priority},
};
const F kTail[] = {
    {"useWindowsAuthentication", &A::useWindowsAuthentication},
    {"preAuthAuthorityHost", &A::preAuthAuthorityHost},
    {"preAuthTenantId", &A::preAuthTenantId},
    {"preAuthClientId", &A::preAuthClientId},
    {"preAuthDirectAccess", &A::preAuthDirectAccess},
};

} // namespace

OstrelApplication OstrelApplication::fromJson(const Json& source) {
    Json row = source;
    registry_row::textToInteger(row, "status", true);
    registry_row::textToInteger(row, "isAdmin", false);
    registry_row::textToInteger(row, "isCurrent", false);
    OstrelApplication app;
    registry_row::read<OstrelApplication>(app, row, kHead);
    registry_row::read<OstrelApplication>(app, row, kLaunchOptionFields<OstrelApplication>);
    registry_row::read<OstrelApplication>(app, row, kTail);
    return app;
}

Json OstrelApplication::toJson() const {
    Json row = Json::object();
    registry_row::write<OstrelApplication>(*this, row, kHead);
    registry_row::write<OstrelApplication>(*this, row, kLaunchOptionFields<OstrelApplication>);
    registry_row::write<OstrelApplication>(*this, row, kTail);
    return row;
}

QString OstrelApplication::key() const { return id.value_or(QStringLiteral("null")); }

std::optional<QString> OstrelApplication::getAutofillTimeStamp() const { return formatAutofillTimeStamp(autofillTimeStamp); }

std::optional<QString> formatAutofillTimeStamp(const std::optional<QString>& isoText) {
    if (!isoText)
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(*isoText, Qt::ISODateWithMs);
    if (!time.isValid())
        throw std::invalid_argument("Invalid date format: " + isoText->toStdString());
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}
