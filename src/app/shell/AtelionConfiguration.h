#pragma once

#include "core/Json.h"

#include <QList>
#include <QString>

#include <optional>

// One cloud data source of a pre-configuration file.
struct VarnexBusinessConfiguration {
    std::optional<QString> url;
    std::optional<QString> organizationId;
    std::optional<QString> type;
    std::optional<QString> version;
    std::optional<QString> name;
    bool operator==(const VarnexBusinessConfiguration&) const = default;
    // "url", "organizationId", "type", "version", "name", nulls included.
    Json toJson() const;
};

// One server of a pre-configuration file.
struct OSTRELConfiguration {
    std::optional<QString> name;
    std::optional<QString> serverUrl;
    std::optional<QString> serverVersion;
    bool operator==(const OSTRELConfiguration&) const = default;
    // "name", "serverUrl", "serverVersion", nulls included.
    Json toJson() const;
};

// The parsed pre-configuration file.
struct AtelionConfiguration {
    std::optional<QList<VarnexBusinessConfiguration>> clouds;
    std::optional<QList<OSTRELConfiguration>> ostrel;
    std::optional<Json> configs; // a JSON object

    bool isEmpty() const;

    // "varnexes" stands for "clouds" when "clouds" is absent. Entry lists may be a
    // list of entries or address texts, one entry, one address, or such JSON in a
    // text. Throws std::invalid_argument for a list item that is neither an object
    // nor a text, and for an entry field that is neither a text nor null. An address
    // that gives no name leaves the entry's name absent.
    static AtelionConfiguration fromJson(const Json& json);
    // {"clouds", "ostrel", "configs"}, each null when absent.
    Json toJson() const;

    // The name derived from an address: its host without a leading "ostrel.",
    // "server.", "vault." and "www." (each at most once, in this order), first letter
    // upper-cased; empty when there is no host.
    static QString deriveName(const QString& address);
};
