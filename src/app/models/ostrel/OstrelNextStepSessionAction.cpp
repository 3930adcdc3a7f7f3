#include "models/ostrel/OstrelNextStepSessionAction.h"

namespace models {

std::optional<OstrelNextStepSessionAction> OstrelNextStepSessionAction::entryNextActionToOpenSessionNextStep(
    const OstrelNextAction& action)
{
    const auto next = action.nextAction();
    if (!next)
        return std::nullopt;
    std::optional<OstrelOpenSessionNextStep> step;
    switch (*next) {
    case OstrelEntryAction::EntryCheckout:
        step = OstrelOpenSessionNextStep::CHECKOUT_ENTRY;
        break;
    case OstrelEntryAction::CredentialStartCheckout:
    case OstrelEntryAction::CredentialWaitForAvailability:
    case OstrelEntryAction::CredentialCheckoutPending:
    case OstrelEntryAction::CredentialCheckoutRequest:
        step = OstrelOpenSessionNextStep::CHECKOUT_CREDENTIAL;
        break;
    case OstrelEntryAction::Ready:
        step = OstrelOpenSessionNextStep::OPEN_SESSION;
        break;
    case OstrelEntryAction::TemporaryAccessRequestWaitingApproval:
        step = OstrelOpenSessionNextStep::TEMPORARY_ACCESS_REQUEST_WAITING_APPROVAL;
        break;
    case OstrelEntryAction::TemporaryAccessRequestCreate:
        step = OstrelOpenSessionNextStep::TEMPORARY_ACCESS_REQUEST_CREATE;
        break;
    case OstrelEntryAction::PamModuleNotAvailable:
        step = OstrelOpenSessionNextStep::PAM_MODULE_NOT_AVAILABLE;
        break;
    case OstrelEntryAction::PromptConnection:
        step = OstrelOpenSessionNextStep::PROMPT_CONNECTION;
        break;
    case OstrelEntryAction::PromptPasswordList:
        step = OstrelOpenSessionNextStep::PROMPT_PASSWORD_LIST;
        break;
    case OstrelEntryAction::EntryConnectionTypeNotAvailablePamBrokering:
        step = OstrelOpenSessionNextStep::ENTRY_CONNECTION_TYPE_NOT_AVAILABLE_PAM_BROKERING;
        break;
    case OstrelEntryAction::Invalid:
        break;
    }
    if (!step)
        return std::nullopt;
    return OstrelNextStepSessionAction{step, action};
}

} // namespace models
