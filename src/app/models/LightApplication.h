#pragma once

#include "core/JsonFwd.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

enum class LightApplicationType { PasswordVarnex, Personal, Ostrel };

QString lightApplicationTypeText(LightApplicationType type);
// Throws std::invalid_argument naming the value and the supported ones.
LightApplicationType lightApplicationTypeFromText(const QString& text);

// The short form of a data source that the global search passes around.
struct LightApplication {
    std::optional<QString> applicationId;
    std::optional<QString> applicationName;
    std::optional<LightApplicationType> applicationType;
    std::optional<QString> connectedUserDisplay;

    static LightApplication fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const LightApplication&) const = default;
};

// The names that more than one distinct data source carries (a null id and an empty id are
// the same id; empty names are ignored).
QSet<QString> duplicateDatasourceNames(const QList<std::optional<LightApplication>>& applications);
