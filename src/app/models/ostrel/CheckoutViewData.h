#pragma once

#include "models/ostrel/OstrelPamCheckout.h"
#include "models/ostrel/OstrelPamCheckoutSummary.h"
#include "models/ostrel/PamCheckoutDataSource.h"
#include "models/ostrel/PamCheckoutPolicy.h"

#include <QCoroTask>

#include <optional>

namespace models {

// What the view of an existing check-out shows besides the check-out: the account's
// policy and the check-out summary.
struct CheckoutViewData {
    std::optional<server::PamCheckoutPolicy> policy;
    std::optional<OstrelPamCheckoutSummary> summary;

    // The policy of the check-out's account, then the summary of the check-out, one after
    // the other. Servers that answer the policy call with the older credentials record
    // give no policy.
    static QCoro::Task<CheckoutViewData> load(PamCheckoutDataSource& source, std::optional<OstrelPamCheckout> checkout);
};

} // namespace models
