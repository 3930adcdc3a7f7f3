#pragma once

#include "core/Json.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// One telemetry event as the developer monitor saw it.
struct MonitoredTelemetryEvent {
    QDateTime timestamp; // local time of recording
    QString index;       // the index the event was written under
    Json event = Json::object();

    // {"timestamp": local ISO 8601 without zone, "index", "event"}, in that order.
    Json toJson() const;
    // The monitor window's reading: an unreadable "timestamp" is now, a missing
    // "index" is "", a missing or non-object "event" is {}.
    static MonitoredTelemetryEvent fromJson(const Json& json);
};

// The developer telemetry monitor of this process: while enabled (developer mode)
// it keeps the newest events in memory, announces each on recorded(), and forwards
// it to the monitor window when one asked for them. Forwarding never waits: a
// window that fails or does not answer within 3 seconds stops receiving events
// until it asks for the backlog again.
class TelemetryMonitor : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxEvents = 300;
    static constexpr int kForwardTimeLimitMs = 3000;
    static inline const QString kTelemetryEventMethod = QStringLiteral("telemetryEvent");
    static inline const QString kBacklogMethod = QStringLiteral("getTelemetryBacklog");

    // The process-wide monitor; its signal is the live stream.
    static TelemetryMonitor& instance();
    static TelemetryMonitor* stream() { return &instance(); }

    static void setEnabled(bool enabled);
    static bool isEnabled();

    // Records one finished event (nothing while disabled).
    static void record(const Json& event, const QString& indexName);
    // Oldest first, at most kMaxEvents.
    static QList<MonitoredTelemetryEvent> events();
    // Empties the list; the stream and the forward target stay.
    static void clear();

    // The window that receives new events, or none.
    static void setForwardTarget(std::optional<int> windowId);
    static std::optional<int> forwardTarget();

    // The main window's answer to a monitor window's backlog request: that window
    // becomes the forward target, and the answer is the JSON array of the events.
    static Json backlogFor(int windowId);
    // Registers the main window's "getTelemetryBacklog" answer on the window channel.
    static void installBacklogHandler();
    // The monitor window's side: asks the main window for the backlog (3 seconds at
    // most); nothing when the main window does not answer in time or fails.
    static QCoro::Task<std::optional<QList<MonitoredTelemetryEvent>>> requestBacklog(int fromWindowId);

signals:
    void recorded(const MonitoredTelemetryEvent& event);

private:
    TelemetryMonitor() = default;
    void forwardToWindow(const MonitoredTelemetryEvent& event);

    bool m_enabled = false;
    QList<MonitoredTelemetryEvent> m_events;
    std::optional<int> m_forwardTarget;
};
