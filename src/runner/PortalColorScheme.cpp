#include "PortalColorScheme.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusReply>

namespace {
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// Portals wrap the value in one or two variants depending on their version.
QVariant unwrap(QVariant value)
{
    for (int depth = 0; depth < 3; ++depth) {
        if (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
            value = qvariant_cast<QDBusVariant>(value).variant();
        } else if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
            const auto argument = qvariant_cast<QDBusArgument>(value);
            if (argument.currentType() != QDBusArgument::VariantType) {
                break;
            }
            value = qdbus_cast<QDBusVariant>(argument).variant();
        } else {
            break;
        }
    }
    return value;
}
} // namespace

PortalColorScheme::PortalColorScheme(QDBusConnection bus, QObject* parent)
    : PlatformColorScheme(parent), m_bus(std::move(bus))
{
    if (!m_bus.isConnected()) {
        return;
    }
    // The change signal's slot takes a QDBusVariant; its type must be known first.
    qRegisterMetaType<QDBusVariant>();
    m_bus.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                  QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    // Read (deprecated but served by every portal version) answers v(v(u)).
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface), QStringLiteral("Read"));
    call << kNamespace << kKey;
    // A short wait: the portal answers at once or is not there.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 1000);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        m_preference = fromPortalValue(reply.arguments().constFirst());
    }
}

PlatformColorScheme::Preference PortalColorScheme::fromPortalValue(const QVariant& value)
{
    bool ok = false;
    const uint code = unwrap(value).toUInt(&ok);
    if (!ok) {
        return Preference::noPreference;
    }
    switch (code) {
    case 1:
        return Preference::dark;
    case 2:
        return Preference::light;
    default:
        return Preference::noPreference;
    }
}

void PortalColorScheme::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace == kNamespace && key == kKey) {
        setPreference(fromPortalValue(value.variant()));
    }
}

void PortalColorScheme::setPreference(Preference preference)
{
    if (preference != m_preference) {
        m_preference = preference;
        emit changed();
    }
}
