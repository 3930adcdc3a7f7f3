#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OstrelEntryAction(X) \
    X(Invalid, 0) X(Ready, 1) X(EntryCheckout, 2) X(CredentialWaitForAvailability, 3) \
    X(CredentialCheckoutRequest, 4) X(CredentialCheckoutPending, 5) X(CredentialStartCheckout, 6) \
    X(TemporaryAccessRequestWaitingApproval, 7) X(TemporaryAccessRequestCreate, 8) X(PamModuleNotAvailable, 9) \
    X(PromptConnection, 10) X(PromptPasswordList, 11) X(EntryConnectionTypeNotAvailablePamBrokering, 12)
QV_DECLARE_ENUM(OstrelEntryAction)

} // namespace models
