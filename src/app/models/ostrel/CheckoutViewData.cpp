#include "models/ostrel/CheckoutViewData.h"

namespace models {

QCoro::Task<CheckoutViewData> CheckoutViewData::load(PamCheckoutDataSource& source,
                                                     std::optional<OstrelPamCheckout> checkout)
{
    CheckoutViewData result;
    const std::optional<QString> credentialId = checkout ? checkout->credentialID() : std::nullopt;
    if (credentialId) {
        const PamCheckoutDataSource::CheckoutCredentialsAnswer answer = co_await source.getCheckoutCredentials(*credentialId);
        if (const auto* policy = std::get_if<server::PamCheckoutPolicy>(&answer))
            result.policy = *policy;
    }
    const std::optional<QString> checkoutId = checkout ? checkout->id() : std::nullopt;
    if (checkoutId) {
        std::optional<OstrelPamCheckoutSummary> summary = co_await source.getCheckoutSummary(*checkoutId);
        result.summary = summary;
    }
    co_return result;
}

} // namespace models
