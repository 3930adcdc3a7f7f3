#include "shell/DesktopLocalNotificationHelper.h"

#include "core/AppExceptions.h"
#include "core/LogHelper.h"
#include "core/StringHelper.h"
#include "core/Translate.h"
#include "shell/WindowScope.h"

#include <QUuid>

QCoro::Task<> DesktopLocalNotificationHelper::showLocalNotification(QList<LocalNotificationItem> notifications,
                                                                    QString ostrelAppId)
{
    if (m_service == nullptr || !m_service->isInitialized() || !m_lookup) {
        co_return;
    }
    const std::optional<OstrelApplication> app = co_await m_lookup(ostrelAppId);
    if (!app) {
        co_return;
    }
    const bool hasContext = WindowScope::main() != nullptr;
    const bool enabled = hasContext ? app->enabledLocalNotifications != 0 : app->enabledLocalNotifications == 1;
    if (!enabled) {
        co_return;
    }
    const QString sourceName = app->display.value_or(app->name.value_or(QString()));
    for (const auto& notification : notifications) {
        const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const int id = static_cast<int>(qHash(uuid));
        Json payload = Json::object();
        payload["ostrelAppId"] = ostrelAppId.toStdString();
        payload["fields"] = notification.fields.value_or(Json(nullptr));
        const QString title = Translate(QStringLiteral("NewNotificationForX"), {sourceName});
        const QString body = Translate(notification.title) + QStringLiteral(" - ") + Translate(notification.type) +
                             QStringLiteral("/") + Translate(notification.subtype);
        std::exception_ptr failure;
        try {
            co_await m_service->show(id, title, body, StringHelper::jsonEncodeSafe(payload));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            const QString error = describeError(failure);
            LogHelper::writeInLog(QStringLiteral("Failed to show local notification (app=") + ostrelAppId +
                                  QStringLiteral(", id=") + uuid + QStringLiteral("): ") + error + QStringLiteral("\n"));
        }
    }
}
