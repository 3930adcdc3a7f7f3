#include "models/ostrel/PamCheckoutRequestData.h"

#include "models/ostrel/PamCheckoutPolicyJitResolution.h"
#include "models/ostrel/PamCredentialEntry.h"

#include <algorithm>
#include <exception>

namespace models {

namespace {

// Awaits a task that is already running and keeps its error for later, so that every
// request started together is awaited before the first error is passed on.
template <class T>
QCoro::Task<std::optional<T>> settle(QCoro::Task<T> task, std::exception_ptr& error)
{
    try {
        T value = co_await std::move(task);
        co_return value;
    } catch (...) {
        if (!error)
            error = std::current_exception();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<ProviderViewModel>> noProvider()
{
    co_return std::nullopt;
}

bool approvalNeeded(const std::optional<server::PamCheckoutPolicy>& policy,
                    const std::optional<OstrelPamConfigurationEntity>& global)
{
    if (!policy)
        return false;
    const auto mode = policy->checkoutApprovalMode();
    if (mode == CheckoutApprovalMode::Mandatory)
        return true;
    return mode == CheckoutApprovalMode::Default && global
           && global->pamDefaultCheckoutApprovalMode() == CheckoutApprovalMode::Mandatory;
}

QString sortName(const std::optional<OstrelPamUserSummary>& user)
{
    return user ? user->getNonNullName().toLower() : QString();
}

} // namespace

OstrelPamUserSummary PamCheckoutRequestData::allApprovers()
{
    OstrelPamUserSummary all;
    all.setId(QString::fromLatin1(kAllApproversId));
    return all;
}

QCoro::Task<PamCheckoutRequestData> PamCheckoutRequestData::load(PamCheckoutDataSource& source,
                                                                 std::optional<OstrelPamCheckout> checkout,
                                                                 std::optional<PartialConnectionModel> node)
{
    std::optional<QString> accountId = checkout ? checkout->credentialID() : std::nullopt;
    if (!accountId && node)
        accountId = node->id();
    const QString credentialId = accountId.value_or(QString());

    std::optional<PamCredentialEntry> account;
    if (node) {
        const Json data = node->data();
        if (data.is_object())
            account = PamCredentialEntry::fromJson(data);
    }
    const std::optional<QString> providerId = account ? account->providerId() : std::nullopt;

    // The three requests are started before any is awaited.
    QCoro::Task<std::optional<server::PamCheckoutPolicy>> policyTask = source.getCheckoutPolicy(credentialId);
    QCoro::Task<std::optional<OstrelPamConfigurationEntity>> globalTask = source.getPamGlobalSettings();
    QCoro::Task<std::optional<ProviderViewModel>> providerTask =
        providerId ? source.getProviderSummary(*providerId) : noProvider();
    std::exception_ptr error;
    auto policy = co_await settle(std::move(policyTask), error);
    auto global = co_await settle(std::move(globalTask), error);
    auto provider = co_await settle(std::move(providerTask), error);
    if (error)
        std::rethrow_exception(error);

    PamCheckoutRequestData result;
    result.policy = policy ? *policy : std::nullopt;
    result.globalSettings = global ? *global : std::nullopt;
    result.providerSummary = provider ? *provider : std::nullopt;

    if (approvalNeeded(result.policy, result.globalSettings)) {
        const QString approversOf = node ? node->id().value_or(QString()) : credentialId;
        auto approvers = co_await source.getApprovers(approversOf);
        std::stable_sort(approvers.begin(), approvers.end(),
                         [](const auto& a, const auto& b) { return sortName(a) < sortName(b); });
        if (!approvers.isEmpty())
            approvers.prepend(allApprovers());
        result.approvers = approvers;
    }

    const bool elevation = checkout && checkout->hasJitElevationRequested();
    const bool ownApproval = PamCheckoutPolicyJitResolution::canApproveOwnCheckout(
        result.policy ? &*result.policy : nullptr, result.globalSettings ? &*result.globalSettings : nullptr, elevation);
    if (ownApproval) {
        auto accountInfo = co_await source.getCurrentUserAccountInfo();
        result.accountInfo = accountInfo;
    }
    co_return result;
}

} // namespace models
