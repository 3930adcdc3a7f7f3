#include "models/SystemSettings.h"

#include "core/Clock.h"

namespace models {

namespace {
constexpr auto kExact = RecordOptions::KeyLookup::Exact;
constexpr qint64 kDueMarginMs = 300 * 1000;
constexpr qint64 kHalfDueMs = 1'296'000LL * 1000;
}

QV_DEFINE_RECORD(DefaultStatus, QV_FIELDS_DefaultStatus, .keyLookup = kExact)
QV_DEFINE_RECORD(OfflineSettings, QV_FIELDS_OfflineSettings, .keyLookup = kExact)
QV_DEFINE_RECORD(VarnexNotification, QV_FIELDS_VarnexNotification, .keyLookup = kExact)
QV_DEFINE_RECORD(AtelionSettings, QV_FIELDS_AtelionSettings, .keyLookup = kExact)
QV_DEFINE_RECORD(MaxMindSettings, QV_FIELDS_MaxMindSettings, .keyLookup = kExact)
QV_DEFINE_RECORD(Webhook, QV_FIELDS_Webhook, .keyLookup = kExact)
QV_DEFINE_RECORD(NetworkFilter, QV_FIELDS_NetworkFilter, .keyLookup = kExact)
QV_DEFINE_RECORD(SystemSettings, QV_FIELDS_SystemSettings, .keyLookup = kExact)

namespace {
std::optional<qint64> nextReminderMs(const SystemSettings& settings)
{
    const VarnexNotification* notification = settings.varnexNotification();
    if (!notification)
        return std::nullopt;
    const auto next = notification->nextEmergencyKeyNotification();
    if (!next)
        return std::nullopt;
    return next->toQDateTime().toMSecsSinceEpoch();
}
} // namespace

bool SystemSettings::isNextEmergencyKeyNotificationDue() const
{
    const auto next = nextReminderMs(*this);
    if (!next)
        return true;
    return *next < Clock::instance().nowMs() + kDueMarginMs;
}

bool SystemSettings::isEncryptedEmergencyKeyTemporary() const
{
    return encryptedEmergencyKey() == kTemporaryEmergencyKey;
}

bool SystemSettings::isEncryptedEmergencyKeyTemporaryHalfDue() const
{
    const auto next = nextReminderMs(*this);
    if (!next || !isEncryptedEmergencyKeyTemporary())
        return false;
    const qint64 now = Clock::instance().nowMs();
    return now > *next - kHalfDueMs && now < *next;
}

} // namespace models
