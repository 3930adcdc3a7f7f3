#pragma once

#include "core/Json.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace models {

// One entry the server failed to import.
struct OstrelImportError {
    std::optional<QString> connectionId;

    static OstrelImportError fromJson(const Json& json);
    bool operator==(const OstrelImportError&) const = default;
};

// One forbidden value found in an imported entry; exact when the server matched it as a
// whole ("verificationMode" 1).
struct OstrelImportForbiddenMatch {
    QString matchedValue;
    bool isExactMatch = false;

    static OstrelImportForbiddenMatch fromJson(const Json& json);
    bool operator==(const OstrelImportForbiddenMatch&) const = default;
};

// An imported entry whose password is forbidden.
struct OstrelImportForbiddenWarning {
    std::optional<QString> connectionId;
    QString name;
    QList<OstrelImportForbiddenMatch> forbiddenMatches;

    static OstrelImportForbiddenWarning fromJson(const Json& json);
    bool operator==(const OstrelImportForbiddenWarning&) const = default;
};

// The server's answer to an import: the entries that failed, those imported with
// forbidden values, and the folder of each added entry. Read by hand and leniently: list
// items that are not objects are skipped; a value of the wrong kind where a text or a
// number is required throws RecordReadError.
struct OstrelImportResult {
    QList<OstrelImportError> errors;
    QList<OstrelImportForbiddenWarning> warnings; // only those with at least one match
    QHash<QString, QString> addedGroupById;       // added entries with a non-empty folder path

    // The answer body of a successful request; none (after one log line) when it is not a
    // JSON object or the server rejected the import.
    static std::optional<OstrelImportResult> fromResponseBody(const QString& body);
    static OstrelImportResult fromJson(const Json& json);
    bool operator==(const OstrelImportResult&) const = default;
};

} // namespace models
