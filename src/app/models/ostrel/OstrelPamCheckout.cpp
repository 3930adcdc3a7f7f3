#include "models/ostrel/OstrelPamCheckout.h"

#include "models/enums/PamConnectionType.h"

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

bool OstrelPamCheckout::hasJitElevationRequested() const
{
    const Json settings = jitElevationSettings();
    if (settings.is_null() || !credentialType())
        return false;
    switch (static_cast<PamConnectionType>(*credentialType())) {
    case PamConnectionType::LocalUser: {
        if (!settings.is_object())
            return false;
        const auto sudo = settings.find("isSudoAccessRequested");
        return sudo != settings.end() && sudo->is_boolean() && sudo->get<bool>();
    }
    case PamConnectionType::DomainUser:
    case PamConnectionType::AzureADUser: {
        if (!settings.is_object())
            return false;
        const auto groups = settings.find("groupsRequested");
        return groups != settings.end() && groups->is_array() && !groups->empty();
    }
    default:
        return false;
    }
}

} // namespace models
