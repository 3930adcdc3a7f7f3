#pragma once

#include "models/Connection.h"
#include "models/RecordResolver.h"
#include "models/ResolvingEntry.h"

#include <gtest/gtest.h>

#include <memory>

// A resolving entry for the resolved-twin tests: its own settings, name, parent and vault.
class TwinTestEntry : public models::ResolvingEntry {
public:
    explicit TwinTestEntry(QString name, models::Connection settings = {},
                           std::shared_ptr<const TwinTestEntry> parentEntry = nullptr)
        : name_(std::move(name)), settings_(std::move(settings)), parent_(std::move(parentEntry))
    {
    }

    const models::Connection& settings() const { return settings_; }

    std::optional<QString> rawId() const override { return QStringLiteral("id-") + name_; }
    const models::Connection* rawConnection() const override { return &settings_; }
    std::optional<QString> rawName() const override { return name_; }
    std::optional<QString> rawParentId() const override
    {
        return parent_ ? parent_->rawId() : std::nullopt;
    }
    std::optional<QString> resolvedName() const override { return name_; }
    std::optional<QString> vaultName() const override { return QStringLiteral("Vault"); }
    std::shared_ptr<const models::ResolvingEntry> parent() const override { return parent_; }
    std::shared_ptr<const models::ResolvingEntry> getResolvedEntryById(const QString& id) const override
    {
        return parent_ && parent_->rawId() == id ? parent_ : nullptr;
    }

private:
    QString name_;
    models::Connection settings_;
    std::shared_ptr<const TwinTestEntry> parent_;
};

// The JSON of a record with its null members left out, at every level (list items
// keep their places, so an all-null item shows as {}).
inline Json withoutNulls(const Json& json)
{
    if (json.is_object()) {
        Json out = Json::object();
        for (const auto& [key, value] : json.items())
            if (!value.is_null())
                out[key] = withoutNulls(value);
        return out;
    }
    if (json.is_array()) {
        Json out = Json::array();
        for (const auto& item : json)
            out.push_back(withoutNulls(item));
        return out;
    }
    return json;
}

// The twin of the record that `json` reads into, as JSON without its nulls; null when
// there is no twin. Building it leaves the record as it was.
inline Json twinJsonOf(const models::RecordType& type, const char* json, const models::ResolveContext& context)
{
    const auto record = models::Record::readNew(type, Json::parse(json));
    const Json before = record->toJson();
    const models::RecordBox twin = models::RecordResolver::resolveRecord(record.get(), context);
    EXPECT_EQ(record->toJson(), before) << "the source stays as it was";
    if (!twin)
        return Json();
    EXPECT_TRUE(twin->isResolvedTwin());
    EXPECT_EQ(&twin->recordType(), &type);
    return withoutNulls(twin->toJson());
}
