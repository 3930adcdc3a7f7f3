#pragma once

#include "models/ostrel/OstrelPamConfigurationEntity.h"
#include "models/ostrel/PamCheckoutPolicy.h"

#include <optional>

namespace models {

// A check-out policy can make its modes depend on whether the check-out asks for
// just-in-time elevation; these resolve such values for one request.
struct PamCheckoutPolicyJitResolution {
    // A copy of the policy whose elevation-dependent values are replaced: with elevation
    // they become Mandatory (the owner option No); without, reason and ticket number
    // become Optional, MFA and approvals None (the owner option Yes). Default values stay.
    // None for no policy.
    static std::optional<server::PamCheckoutPolicy> resolveJitRelatedValues(const server::PamCheckoutPolicy* policy,
                                                                            bool elevationRequested);

    // Whether the requester may approve the own check-out: the resolved policy's option,
    // or the global one when the policy has none or leaves it at Default.
    static bool canApproveOwnCheckout(const server::PamCheckoutPolicy* policy,
                                      const OstrelPamConfigurationEntity* globalSettings, bool elevationRequested);
};

} // namespace models
