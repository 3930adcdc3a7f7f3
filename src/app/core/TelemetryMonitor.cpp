#include "core/TelemetryMonitor.h"

#include "core/Clock.h"
#include "core/LogHelper.h"
#include "core/StringHelper.h"
#include "core/TimeLimit.h"
#include "core/WindowMethodChannel.h"

namespace {

const QString kTimestampFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

} // namespace

Json MonitoredTelemetryEvent::toJson() const
{
    Json json = Json::object();
    json["timestamp"] = timestamp.toLocalTime().toString(kTimestampFormat).toStdString();
    json["index"] = index.toStdString();
    json["event"] = event;
    return json;
}

MonitoredTelemetryEvent MonitoredTelemetryEvent::fromJson(const Json& json)
{
    MonitoredTelemetryEvent result;
    result.timestamp = Clock::instance().nowLocal();
    if (!json.is_object()) {
        return result;
    }
    if (const auto it = json.find("timestamp"); it != json.end() && it->is_string()) {
        const QString text = QString::fromStdString(it->get<std::string>());
        QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (parsed.isValid()) {
            result.timestamp = parsed.toLocalTime();
        }
    }
    if (const auto it = json.find("index"); it != json.end() && it->is_string()) {
        result.index = QString::fromStdString(it->get<std::string>());
    }
    if (const auto it = json.find("event"); it != json.end() && it->is_object()) {
        result.event = *it;
    }
    return result;
}

TelemetryMonitor& TelemetryMonitor::instance()
{
    static TelemetryMonitor* monitor = new TelemetryMonitor; // lives as long as the process
    return *monitor;
}

void TelemetryMonitor::setEnabled(bool enabled)
{
    instance().m_enabled = enabled;
}

bool TelemetryMonitor::isEnabled()
{
    return instance().m_enabled;
}

void TelemetryMonitor::record(const Json& event, const QString& indexName)
{
    TelemetryMonitor& self = instance();
    if (!self.m_enabled) {
        return;
    }
    MonitoredTelemetryEvent recorded{Clock::instance().nowLocal(), indexName, event};
    self.m_events.append(recorded);
    while (self.m_events.size() > kMaxEvents) {
        self.m_events.removeFirst();
    }
    emit self.recorded(recorded);
    self.forwardToWindow(recorded);
}

QList<MonitoredTelemetryEvent> TelemetryMonitor::events()
{
    return instance().m_events;
}

void TelemetryMonitor::clear()
{
    instance().m_events.clear();
}

void TelemetryMonitor::setForwardTarget(std::optional<int> windowId)
{
    instance().m_forwardTarget = windowId;
}

std::optional<int> TelemetryMonitor::forwardTarget()
{
    return instance().m_forwardTarget;
}

void TelemetryMonitor::forwardToWindow(const MonitoredTelemetryEvent& event)
{
    if (!m_forwardTarget) {
        return;
    }
    const int target = *m_forwardTarget;
    const QString text = StringHelper::jsonEncodeSafe(event.toJson());
    // Not awaited: a slow monitor window must never hold up the writer of the event.
    [](int window, QString payload) -> QCoro::Task<> {
        bool delivered = false;
        QString reason = QStringLiteral("no answer within 3 s");
        try {
            QCoro::Task<Json> call = WindowMethodChannel::instance().invokeMethod(
                window, kTelemetryEventMethod, Json(payload.toStdString()));
            const std::optional<Json> answer = co_await withTimeLimit(std::move(call), kForwardTimeLimitMs);
            delivered = answer.has_value();
        } catch (const std::exception& e) {
            reason = QString::fromUtf8(e.what());
        }
        if (!delivered) {
            // Only the window that failed loses the events; a newer target stays.
            TelemetryMonitor& self = instance();
            if (self.m_forwardTarget == window) {
                self.m_forwardTarget.reset();
                LogHelper::writeInLog(QStringLiteral("Telemetry monitor window stopped answering: ") + reason,
                                      LogLevel::warning);
            }
        }
    }(target, text);
}

Json TelemetryMonitor::backlogFor(int windowId)
{
    TelemetryMonitor& self = instance();
    self.m_forwardTarget = windowId;
    Json list = Json::array();
    for (const MonitoredTelemetryEvent& e : self.m_events) {
        list.push_back(e.toJson());
    }
    return list;
}

void TelemetryMonitor::installBacklogHandler()
{
    WindowMethodChannel::instance().setHandler(
        WindowMethodChannel::kMainWindowId, kBacklogMethod,
        [](const WindowMethodChannel::Call& call) -> QCoro::Task<Json> { co_return backlogFor(call.fromWindowId); });
}

QCoro::Task<std::optional<QList<MonitoredTelemetryEvent>>> TelemetryMonitor::requestBacklog(int fromWindowId)
{
    std::optional<Json> answer;
    try {
        QCoro::Task<Json> call = WindowMethodChannel::instance().invokeMethod(
            WindowMethodChannel::kMainWindowId, kBacklogMethod, nullptr, fromWindowId);
        answer = co_await withTimeLimit(std::move(call), kForwardTimeLimitMs);
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Telemetry backlog request failed: ") + QString::fromUtf8(e.what()),
                              LogLevel::warning);
        co_return std::nullopt;
    }
    if (!answer) {
        co_return std::nullopt;
    }
    QList<MonitoredTelemetryEvent> list;
    if (answer->is_array()) {
        for (const Json& item : *answer) {
            if (item.is_object()) {
                list << MonitoredTelemetryEvent::fromJson(item);
            }
        }
    }
    co_return list;
}
