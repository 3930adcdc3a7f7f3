#include "models/ostrel/OstrelPamCheckout.h"

namespace models {

namespace {
const char* const kTexts = R"({"approverMessage": "", "approverName": "", "credentialImageBytes": "", "credentialImageName": "", "credentialName": "", "durationMode": 0, "reason": "", "ticketNumber": "", "userName": "", "isMfaValidated": false, "hasPendingExtension": false, "extensionCount": 0})";
} // namespace

QV_DEFINE_RECORD(OstrelPamCheckout, QV_FIELDS_OstrelPamCheckout, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelPamCheckout, .readDefaults = kTexts, .newDefaults = kTexts)

std::optional<DateTime> OstrelPamCheckout::effectiveEndTime() const
{
    if (auto end = requestEndTime())
        return end;
    const auto start = checkoutDateTime();
    const qint64 minutes = duration().value_or(0);
    if (!start || minutes <= 0)
        return std::nullopt;
    const DateTime end = DateTime::fromQDateTime(start->toQDateTime().addSecs(minutes * 60));
    return DateTime(end.year(), end.month(), end.day(), end.hour(), end.minute(), end.second(), end.millisecond(),
                    start->microsecond(), start->isUtc());
}

} // namespace models
