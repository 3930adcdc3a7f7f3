#pragma once

#include "core/Json.h"
#include "models/RecordReadError.h"

#include <QString>

#include <optional>
#include <span>
#include <variant>

// The columns of a registry row record, as data: each key with the member it fills.
// Text and integer members that are not optional read their type's default ("" or 0) when
// the column is missing or NULL.
template <typename R>
struct RegistryField {
    using Member = std::variant<std::optional<QString> R::*, QString R::*, std::optional<qint64> R::*, qint64 R::*,
                                std::optional<double> R::*>;
    const char* key;
    Member member;
};

// Launch and synchronisation options that both kinds of data source carry, with the same
// columns in both registry tables.
struct DataSourceLaunchOptions {
    std::optional<qint64> resolveVariables;
    std::optional<qint64> launchDirectly;
    std::optional<QString> launchDirectlySoftware;
    std::optional<qint64> autoSync;
    std::optional<double> autoSyncDelay;
    std::optional<qint64> syncOnSpaceAccess;
    std::optional<QString> customIcon;   // JSON text of the data source's custom icon
};

template <typename R>
const RegistryField<R> kLaunchOptionFields[] = {
    {"resolveVariables", &R::resolveVariables},
    {"launchDirectly", &R::launchDirectly},
    {"launchDirectlySoftware", &R::launchDirectlySoftware},
    {"autoSync", &R::autoSync},
    {"autoSyncDelay", &R::autoSyncDelay},
    {"syncOnSpaceAccess", &R::syncOnSpaceAccess},
    {"customIcon", &R::customIcon},
};

namespace registry_row {

QString toQString(const std::string& s);
std::string toStd(const QString& s);

std::optional<QString> text(const Json& row, const char* key);
std::optional<qint64> integer(const Json& row, const char* key);
std::optional<double> real(const Json& row, const char* key);
// Replaces a text value by its integer value (0 when it does not parse); a missing or null
// value becomes 0 when `nullAsZero` is set.
void textToInteger(Json& row, const char* key, bool nullAsZero);

Json value(const std::optional<QString>& v);
Json value(const std::optional<qint64>& v);
Json value(const std::optional<double>& v);

template <typename R>
void read(R& record, const Json& row, std::span<const RegistryField<R>> fields) {
    for (const RegistryField<R>& f : fields) {
        std::visit(
            [&](auto member) {
                using M = std::remove_reference_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<M, std::optional<QString>>)
                    record.*member = text(row, f.key);
                else if constexpr (std::is_same_v<M, QString>)
                    record.*member = text(row, f.key).value_or(QStringLiteral(""));
                else if constexpr (std::is_same_v<M, std::optional<qint64>>)
                    record.*member = integer(row, f.key);
                else if constexpr (std::is_same_v<M, qint64>)
                    record.*member = integer(row, f.key).value_or(0);
                else
                    record.*member = real(row, f.key);
            },
            f.member);
    }
}

template <typename R>
void write(const R& record, Json& row, std::span<const RegistryField<R>> fields) {
    for (const RegistryField<R>& f : fields) {
        std::visit(
            [&](auto member) {
                using M = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<M, QString>)
                    row[f.key] = toStd(record.*member);
                else if constexpr (std::is_same_v<M, qint64>)
                    row[f.key] = record.*member;
                else
                    row[f.key] = value(record.*member);
            },
            f.member);
    }
}

} // namespace registry_row
