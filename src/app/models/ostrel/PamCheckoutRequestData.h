#pragma once

#include "core/Json.h"
#include "models/ostrel/OstrelPamCheckout.h"
#include "models/ostrel/OstrelPamConfigurationEntity.h"
#include "models/ostrel/OstrelPamUserSummary.h"
#include "models/ostrel/PamCheckoutDataSource.h"
#include "models/ostrel/PamCheckoutPolicy.h"
#include "models/ostrel/PartialConnectionModel.h"
#include "models/ostrel/ProviderViewModel.h"

#include <QCoroTask>
#include <QList>

#include <optional>

namespace models {

// What the check-out prompt of a privileged account needs: the account's policy (as the
// server sent it, not resolved), the global settings, the provider, the approvers to offer
// and, when the requester may approve the own check-out, the requester's account.
struct PamCheckoutRequestData {
    // Stands first in a non-empty approver list for "all approvers".
    static constexpr const char* kAllApproversId = "094199C4-EC56-483A-AEA8-EE32744EA2F6";

    std::optional<server::PamCheckoutPolicy> policy;
    std::optional<OstrelPamConfigurationEntity> globalSettings;
    std::optional<ProviderViewModel> providerSummary;
    QList<std::optional<OstrelPamUserSummary>> approvers;
    std::optional<OstrelAccountInfoEntity> accountInfo; // none unless own approval is allowed

    // Gathers the data for the account of `node` (or of the check-out). The policy, global
    // settings and provider requests run together; any failed request or unreadable
    // record fails the load.
    static QCoro::Task<PamCheckoutRequestData> load(PamCheckoutDataSource& source,
                                                    std::optional<OstrelPamCheckout> checkout,
                                                    std::optional<PartialConnectionModel> node);

    static OstrelPamUserSummary allApprovers();
};

} // namespace models
