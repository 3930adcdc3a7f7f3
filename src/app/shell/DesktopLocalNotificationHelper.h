#pragma once

#include "core/Json.h"
#include "models/OstrelApplication.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The desktop notification service of the platform.
class DesktopNotificationService {
public:
    virtual ~DesktopNotificationService() = default;
    // Whether the service started successfully with the program.
    virtual bool isInitialized() const = 0;
    virtual QCoro::Task<> show(int id, QString title, QString body, QString payload) = 0;
};

// What a desktop notification of a new server notification shows: its title,
// type and sub-type (translation keys) and its fields ({"name", "value", "type"}).
struct LocalNotificationItem {
    QString title;
    QString type;
    QString subtype;
    std::optional<Json> fields; // a JSON array, or none
};

// Shows new server notifications as desktop notifications.
class DesktopLocalNotificationHelper {
public:
    using ApplicationLookup = std::function<QCoro::Task<std::optional<OstrelApplication>>(QString id)>;

    DesktopLocalNotificationHelper(DesktopNotificationService* service, ApplicationLookup lookup)
        : m_service(service), m_lookup(std::move(lookup)) {}

    // One desktop notification per item, one after the other; a failure to show one
    // is logged and the others are still shown.
    QCoro::Task<> showLocalNotification(QList<LocalNotificationItem> notifications, QString ostrelAppId);

private:
    DesktopNotificationService* m_service;
    ApplicationLookup m_lookup;
};
