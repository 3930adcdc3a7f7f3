#pragma once

#include "fakes/FakeHttpServer.h"

// The telemetry server's bulk endpoint: POST /<index>/_bulk with newline-delimited
// action and document lines. Every accepted batch is kept; answers say
// "errors": false unless told otherwise. Meant to run with TLS.
class FakeTelemetryServer : public FakeHttpServer {
public:
    struct Document {
        Json action;
        Json event;
    };
    struct Batch {
        QString index;
        std::optional<QString> authorization;
        std::optional<QString> contentType;
        QList<Document> documents;
        QByteArray body;
    };

    FakeTelemetryServer();

    // Answers every batch with "errors": true (the documents are still kept).
    void setReportErrors(bool errors) { m_reportErrors = errors; }
    const QList<Batch>& batches() const { return m_batches; }

private:
    QList<Batch> m_batches;
    bool m_reportErrors = false;
};
