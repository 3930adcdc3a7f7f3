#include "fakes/FakeTelemetryServer.h"

FakeTelemetryServer::FakeTelemetryServer()
{
    route(QStringLiteral("POST"), QStringLiteral("/{index}/_bulk"), [this](const RouteRequest& request) {
        Batch batch;
        batch.index = request.param(QStringLiteral("index"));
        batch.authorization = request.entry.header(QStringLiteral("Authorization"));
        batch.contentType = request.entry.header(QStringLiteral("Content-Type"));
        batch.body = request.entry.body;
        // The bulk format: every line JSON, pairs of action and document, each line
        // ended by a line feed (the last one too).
        if (!batch.body.endsWith('\n')) {
            return FakeReply::json(Json{{"error", "The bulk request must be terminated by a newline [\\n]"}}, 400);
        }
        QList<QByteArray> lines = batch.body.split('\n');
        lines.removeLast();
        if (lines.size() % 2 != 0) {
            return FakeReply::json(Json{{"error", "action without document"}}, 400);
        }
        Json items = Json::array();
        for (qsizetype i = 0; i < lines.size(); i += 2) {
            Json action = Json::parse(lines[i].toStdString(), nullptr, false);
            Json event = Json::parse(lines[i + 1].toStdString(), nullptr, false);
            if (action.is_discarded() || event.is_discarded() || !action.is_object() || !event.is_object()) {
                return FakeReply::json(Json{{"error", "malformed line"}}, 400);
            }
            const Json id = action.value("index", Json::object()).value("_id", Json());
            items.push_back(Json{{"index", Json{{"_index", batch.index.toStdString()}, {"_id", id}, {"status", 201}}}});
            batch.documents.append({std::move(action), std::move(event)});
        }
        m_batches.append(batch);
        return FakeReply::json(Json{{"took", 3}, {"errors", m_reportErrors}, {"items", items}});
    });
}
