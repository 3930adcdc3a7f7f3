#pragma once

#include "core/PlatformColorScheme.h"

#include <QDBusConnection>
#include <QDBusVariant>

// Reads the desktop's light/dark preference from the desktop portal
// (org.freedesktop.appearance "color-scheme": 0 none, 1 dark, 2 light) and
// follows its change signal. Without a portal it states no preference.
class PortalColorScheme : public PlatformColorScheme {
    Q_OBJECT
public:
    static constexpr const char* kService = "org.freedesktop.portal.Desktop";
    static constexpr const char* kPath = "/org/freedesktop/portal/desktop";
    static constexpr const char* kInterface = "org.freedesktop.portal.Settings";

    explicit PortalColorScheme(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    Preference preference() const override { return m_preference; }

    // The preference a portal value stands for.
    static Preference fromPortalValue(const QVariant& value);

private slots:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void setPreference(Preference preference);

    QDBusConnection m_bus;
    Preference m_preference = Preference::noPreference;
};
