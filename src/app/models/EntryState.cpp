#include "models/EntryState.h"

#include "core/Clock.h"
#include "models/RecordExtras.h"

namespace models {

namespace {
constexpr auto kExact = RecordOptions::KeyLookup::Exact;

qint64 utcMs(const DateTime& date)
{
    return date.toQDateTime().toMSecsSinceEpoch();
}
} // namespace

QV_DEFINE_RECORD(CheckoutRecord, QV_FIELDS_CheckoutRecord, .keyLookup = kExact)
QV_DEFINE_RECORD(EntryState, QV_FIELDS_EntryState, .keyLookup = kExact)
QV_RECORD_EXTRAS(EntryState, .readDefaults = R"({"activeCheckouts": []})")

bool CheckoutRecord::isExpired() const
{
    const auto until = expirationDate();
    return until && Clock::instance().nowMs() >= utcMs(*until);
}

bool EntryState::isCheckedOutByUser(const std::optional<QString>& userId) const
{
    if (!userId)
        return false;
    const RecordList* active = activeCheckouts();
    if (active && !active->isEmpty()) {
        for (const auto& box : *active) {
            const auto* record = box.as<CheckoutRecord>();
            if (record && record->userId() == *userId && !record->isExpired())
                return true;
        }
        return false;
    }
    return isLastUserCheckoutModifiedBy(userId);
}

bool EntryState::isLastUserCheckoutModifiedBy(const std::optional<QString>& userId) const
{
    const Audit* audit = checkoutAudit();
    return audit && audit->modifiedBy() == userId;
}

bool EntryState::isExpiredCheckout() const
{
    const RecordList* active = activeCheckouts();
    if (active && !active->isEmpty()) {
        for (const auto& box : *active) {
            const auto* record = box.as<CheckoutRecord>();
            if (!record || !record->isExpired())
                return false;
        }
        return true;
    }
    const auto until = expirationDate();
    return !(until && utcMs(*until) > Clock::instance().nowMs());
}

} // namespace models
