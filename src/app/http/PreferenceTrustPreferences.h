#pragma once

#include "http/HttpPorts.h"

class PreferenceStore;

// Keeps the trusted server certificates in the process's preference store.
class PreferenceTrustPreferences final : public TrustPreferences {
public:
    explicit PreferenceTrustPreferences(PreferenceStore& store) : m_store(store) {}

    QStringList keys() override;
    std::optional<QString> getString(const QString& key) override;
    QCoro::Task<> setString(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    PreferenceStore& m_store;
};
