#pragma once

#include "core/Json.h"
#include "models/ostrel/OstrelAccountInfoEntity.h"
#include "models/ostrel/OstrelPamCheckoutSummary.h"
#include "models/ostrel/OstrelPamConfigurationEntity.h"
#include "models/ostrel/OstrelPamUserSummary.h"
#include "models/ostrel/PamCheckoutPolicy.h"
#include "models/ostrel/ProviderViewModel.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace models {

// What the check-out loaders ask of the server and of the signed-in user. The privileged
// access services implement it; an answer that is not a success is "none", and a request
// that fails throws.
class PamCheckoutDataSource {
public:
    // The answer of the check-out credentials call: a policy from servers that send one,
    // else the older credentials record as sent, else nothing.
    using CheckoutCredentialsAnswer = std::variant<std::monostate, server::PamCheckoutPolicy, Json>;

    virtual ~PamCheckoutDataSource() = default;

    virtual QCoro::Task<std::optional<server::PamCheckoutPolicy>> getCheckoutPolicy(QString credentialId) = 0;
    virtual QCoro::Task<std::optional<OstrelPamConfigurationEntity>> getPamGlobalSettings() = 0;
    virtual QCoro::Task<std::optional<ProviderViewModel>> getProviderSummary(QString providerId) = 0;
    // Empty when the answer is not a success.
    virtual QCoro::Task<QList<std::optional<OstrelPamUserSummary>>> getApprovers(QString credentialId) = 0;
    virtual QCoro::Task<std::optional<OstrelPamCheckoutSummary>> getCheckoutSummary(QString checkoutId) = 0;
    virtual QCoro::Task<CheckoutCredentialsAnswer> getCheckoutCredentials(QString credentialId) = 0;
    // The signed-in user's account information; none when unknown.
    virtual QCoro::Task<std::optional<OstrelAccountInfoEntity>> getCurrentUserAccountInfo() = 0;
};

} // namespace models
