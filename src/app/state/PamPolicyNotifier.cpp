#include "state/PamPolicyNotifier.h"

#include "core/LogHelper.h"

#include <QPointer>

#include <stdexcept>

void PamPolicyNotifier::seed(const std::optional<QString>& dataSourceId,
                             const models::OstrelPrivateWebInstanceInfo* info,
                             const std::optional<QString>& serverVersion)
{
    update([&](models::PamServerPolicy& policy) { policy.seed(dataSourceId, info, serverVersion); });
}

void PamPolicyNotifier::clear(const std::optional<QString>& dataSourceId)
{
    update([&](models::PamServerPolicy& policy) { policy.clear(dataSourceId); });
}

void PamPolicyNotifier::restoreServerPolicy(const QMap<QString, bool>& records)
{
    update([&](models::PamServerPolicy& policy) { policy.restore(records); });
}

QString PamPolicyNotifier::snapshotJsonText() const
{
    Json object = Json::object();
    const auto snapshot = serverPolicySnapshot();
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it)
        object[it.key().toStdString()] = it.value();
    return QString::fromStdString(object.dump());
}

QCoro::Task<bool> PamPolicyNotifier::syncFromMainWindow(QuickAccessRequests& requests)
{
    QPointer<PamPolicyNotifier> self(this);
    QMap<QString, bool> records;
    try {
        const Json answer = co_await requests.request(kMethod, Json());
        // The main window answers with the JSON text; an object is taken as it is.
        Json object = answer;
        if (answer.is_string())
            object = Json::parse(answer.get<std::string>());
        if (!object.is_object())
            throw std::runtime_error("the answer is not an object");
        for (auto it = object.begin(); it != object.end(); ++it)
            if (it.value().is_boolean())
                records.insert(QString::fromStdString(it.key()), it.value().get<bool>());
    } catch (const std::exception& error) {
        LogHelper::writeInLog(QStringLiteral("Error syncing PAM usage policy over IPC: ") + QString::fromUtf8(error.what()));
        co_return false;
    }
    if (!self)
        co_return false;
    self->restoreServerPolicy(records);
    co_return true;
}
