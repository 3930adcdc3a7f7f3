#include "models/ostrel/PamCheckoutPolicyJitResolution.h"

namespace models {

namespace {

template <class E>
std::optional<E> resolved(std::optional<E> value, E dependent, E withElevation, E without, bool elevation)
{
    if (value == dependent)
        return elevation ? withElevation : without;
    return value;
}

} // namespace

std::optional<server::PamCheckoutPolicy> PamCheckoutPolicyJitResolution::resolveJitRelatedValues(
    const server::PamCheckoutPolicy* policy, bool elevationRequested)
{
    if (!policy)
        return std::nullopt;
    server::PamCheckoutPolicy out = *policy;
    const bool e = elevationRequested;
    out.setCheckoutMFAMode(resolved(policy->checkoutMFAMode(), CheckoutMFAMode::MandatoryOnElevationOnly,
                                    CheckoutMFAMode::Mandatory, CheckoutMFAMode::None, e));
    out.setCheckoutReasonMode(resolved(policy->checkoutReasonMode(), CheckoutReasonMode::MandatoryOnElevationOnly,
                                       CheckoutReasonMode::Mandatory, CheckoutReasonMode::Optional, e));
    out.setCheckoutApprovalMode(resolved(policy->checkoutApprovalMode(), CheckoutApprovalMode::MandatoryOnElevationOnly,
                                         CheckoutApprovalMode::Mandatory, CheckoutApprovalMode::None, e));
    out.setAllowCheckoutOwnerAsApprover(resolved(policy->allowCheckoutOwnerAsApprover(),
                                                 AllowCheckoutOwnerAsApproverOptions::YesUnlessElevation,
                                                 AllowCheckoutOwnerAsApproverOptions::No,
                                                 AllowCheckoutOwnerAsApproverOptions::Yes, e));
    out.setCheckoutTicketNumberMode(resolved(policy->checkoutTicketNumberMode(),
                                             CheckoutTicketNumberMode::MandatoryOnElevationOnly,
                                             CheckoutTicketNumberMode::Mandatory, CheckoutTicketNumberMode::Optional, e));
    out.setRequireApprovalForExtensions(resolved(policy->requireApprovalForExtensions(),
                                                 CheckoutApprovalMode::MandatoryOnElevationOnly,
                                                 CheckoutApprovalMode::Mandatory, CheckoutApprovalMode::None, e));
    return out;
}

bool PamCheckoutPolicyJitResolution::canApproveOwnCheckout(const server::PamCheckoutPolicy* policy,
                                                           const OstrelPamConfigurationEntity* globalSettings,
                                                           bool elevationRequested)
{
    const auto resolvedPolicy = resolveJitRelatedValues(policy, elevationRequested);
    std::optional<AllowCheckoutOwnerAsApproverOptions> option;
    if (resolvedPolicy)
        option = resolvedPolicy->allowCheckoutOwnerAsApprover();
    if (!option || *option == AllowCheckoutOwnerAsApproverOptions::Default)
        option = globalSettings ? globalSettings->pamAllowCheckoutOwnerAsApprover() : std::nullopt;
    if (option == AllowCheckoutOwnerAsApproverOptions::Yes)
        return true;
    if (option == AllowCheckoutOwnerAsApproverOptions::YesUnlessElevation)
        return !elevationRequested;
    return false;
}

} // namespace models
