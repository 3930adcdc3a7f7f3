#include "http/PreferenceTrustPreferences.h"

#include "core/PreferenceStore.h"

QStringList PreferenceTrustPreferences::keys()
{
    return m_store.keys();
}

std::optional<QString> PreferenceTrustPreferences::getString(const QString& key)
{
    return m_store.getString(key);
}

QCoro::Task<> PreferenceTrustPreferences::setString(QString key, QString value)
{
    m_store.setString(key, value);
    co_return;
}

QCoro::Task<> PreferenceTrustPreferences::remove(QString key)
{
    m_store.remove(key);
    co_return;
}
