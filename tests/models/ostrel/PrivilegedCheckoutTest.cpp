#include "models/ostrel/CheckoutViewData.h"
#include "models/ostrel/OstrelPamAdCheckoutJitElevationSettings.h"
#include "models/ostrel/OstrelPamCheckout.h"
#include "models/ostrel/OstrelPamUserSummary.h"
#include "models/ostrel/PamCheckoutPolicyJitResolution.h"
#include "models/ostrel/PamCheckoutRequestData.h"
#include "support/Async.h"

#include <QCoroTimer>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

using namespace models;
using namespace std::chrono_literals;

namespace {

server::PamCheckoutPolicy policyFrom(const char* json)
{
    return server::PamCheckoutPolicy::fromJson(Json::parse(json));
}

OstrelPamConfigurationEntity globalFrom(const char* json)
{
    return OstrelPamConfigurationEntity::fromJson(Json::parse(json));
}

OstrelPamUserSummary user(const char* id, std::optional<QString> fullName, std::optional<QString> userName)
{
    OstrelPamUserSummary summary;
    summary.setId(QString::fromLatin1(id));
    summary.setFullName(fullName);
    summary.setUsername(userName);
    return summary;
}

// Answers after a turn of the event loop, so that requests started together are seen
// in flight together; the journal records each start and each answer.
class RecordingSource : public PamCheckoutDataSource {
public:
    QStringList journal;
    std::optional<server::PamCheckoutPolicy> policy;
    std::optional<OstrelPamConfigurationEntity> global;
    std::optional<ProviderViewModel> provider;
    QList<std::optional<OstrelPamUserSummary>> approvers;
    CheckoutCredentialsAnswer credentials;
    bool failGlobal = false;

    QCoro::Task<std::optional<server::PamCheckoutPolicy>> getCheckoutPolicy(QString id) override
    {
        journal << "policy " + id;
        co_await QCoro::sleepFor(1ms);
        journal << "policy answered";
        auto answer = policy;
        co_return answer;
    }
    QCoro::Task<std::optional<OstrelPamConfigurationEntity>> getPamGlobalSettings() override
    {
        journal << "global";
        co_await QCoro::sleepFor(2ms);
        journal << "global answered";
        if (failGlobal)
            throw std::runtime_error("server down");
        auto answer = global;
        co_return answer;
    }
    QCoro::Task<std::optional<ProviderViewModel>> getProviderSummary(QString id) override
    {
        journal << "provider " + id;
        co_await QCoro::sleepFor(1ms);
        journal << "provider answered";
        auto answer = provider;
        co_return answer;
    }
    QCoro::Task<QList<std::optional<OstrelPamUserSummary>>> getApprovers(QString id) override
    {
        journal << "approvers " + id;
        co_await QCoro::sleepFor(1ms);
        auto answer = approvers;
        co_return answer;
    }
    QCoro::Task<std::optional<OstrelPamCheckoutSummary>> getCheckoutSummary(QString id) override
    {
        journal << "summary " + id;
        co_await QCoro::sleepFor(1ms);
        auto summary = OstrelPamCheckoutSummary::fromJson(Json::parse(R"({"type": 3})"));
        co_return summary;
    }
    QCoro::Task<CheckoutCredentialsAnswer> getCheckoutCredentials(QString id) override
    {
        journal << "credentials " + id;
        co_await QCoro::sleepFor(1ms);
        auto answer = credentials;
        co_return answer;
    }
    QCoro::Task<std::optional<OstrelAccountInfoEntity>> getCurrentUserAccountInfo() override
    {
        journal << "account";
        std::optional<OstrelAccountInfoEntity> account = OstrelAccountInfoEntity();
        account->setId(QStringLiteral("me"));
        co_return account;
    }
};

PartialConnectionModel accountNode()
{
    return PartialConnectionModel::fromJson(
        Json::parse(R"({"id": "node-1", "connectionType": 124, "connectionSubType": "DomainUser", "data": {"providerId": "prov-1"}})"));
}

OstrelPamCheckout checkoutFrom(const char* json)
{
    return OstrelPamCheckout::fromJson(Json::parse(json));
}

} // namespace

TEST(PrivilegedCheckout, DisplayNamesFallBackToTheUserName)
{
    struct Case {
        std::optional<QString> fullName, userName;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("Alice A"), QStringLiteral("alice"), QStringLiteral("Alice A")},
        {QStringLiteral("  "), QStringLiteral("gamma"), QStringLiteral("gamma")},
        {QStringLiteral(" "), QStringLiteral("x"), QStringLiteral(" ")},
        {QString(""), QStringLiteral("bob"), QStringLiteral("bob")},
        {std::nullopt, std::nullopt, QString("")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(user("u", c.fullName, c.userName).getNonNullName(), c.expected);
}

TEST(PrivilegedCheckout, ElevationIsReadFromTheSettingsByAccountKind)
{
    const Json twoGroups =
        OstrelPamAdCheckoutJitElevationSettings::make(PamConnectionType::DomainUser,
                                                      {PamAdDomainGroup::make("a", "s-a"), PamAdDomainGroup::make("b", "s-b")})
            .toJson();
    struct Case {
        std::optional<qint64> credentialType;
        Json settings;
        bool expected;
    };
    const Case cases[] = {
        {2, Json{{"isSudoAccessRequested", true}}, true},
        {2, Json{{"isSudoAccessRequested", "true"}}, false},
        {2, twoGroups, false}, // a typed elevation record never asks for sudo
        {3, Json{{"groupsRequested", Json::array()}}, false},
        {3, twoGroups, true},
        {3, Json{{"groupsRequested", "g"}}, false},
        {8, Json{{"groupsRequested", Json::array({Json::object()})}}, true},
        {4, twoGroups, false},
        {std::nullopt, twoGroups, false},
        {3, Json(), false},
    };
    for (const auto& c : cases) {
        OstrelPamCheckout checkout;
        checkout.setCredentialType(c.credentialType);
        checkout.setJitElevationSettings(c.settings);
        EXPECT_EQ(checkout.hasJitElevationRequested(), c.expected) << c.settings.dump();
    }
}

TEST(PrivilegedCheckout, ACloneIsEditedWithoutTouchingTheOriginal)
{
    const auto original = checkoutFrom(R"({"id": "c-1", "status": 1, "resolvedPermissions": {}, "jitElevationSettings": {"groupsRequested": []}})");
    auto copy = original.clone();
    EXPECT_EQ(copy, original);
    copy.setStatus(PamCheckoutStatus::Active);
    copy.setJitElevationSettings(Json{{"groupsRequested", Json::array({"g"})}});
    EXPECT_EQ(original.status(), PamCheckoutStatus::Pending);
    EXPECT_EQ(original.jitElevationSettings(), (Json{{"groupsRequested", Json::array()}}));
}

TEST(PrivilegedCheckout, ElevationDependentValuesResolveBothWays)
{
    const auto policy = policyFrom(
        R"({"id": "p", "checkoutMFAMode": 3, "checkoutReasonMode": 4, "checkoutApprovalMode": 3, "allowCheckoutOwnerAsApprover": 3,)"
        R"( "checkoutTicketNumberMode": 4, "requireApprovalForExtensions": 3, "checkoutTime": 60})");
    const auto without = PamCheckoutPolicyJitResolution::resolveJitRelatedValues(&policy, false);
    ASSERT_TRUE(without);
    EXPECT_EQ(without->toJson().dump(),
              R"({"id":"p","name":null,"isDefault":null,"checkoutMFAMode":1,"checkoutReasonMode":3,"checkoutApprovalMode":1,)"
              R"("checkoutTime":60,"maxCheckoutTime":null,"includeAdminsAsApprovers":null,"includeManagersAsApprovers":null,)"
              R"("allowCheckoutOwnerAsApprover":1,"checkoutTicketNumberMode":3,"allowCheckoutExtensions":null,)"
              R"("requireApprovalForExtensions":1,"maxExtensionTime":null,"isExtensionAllowed":null})");
    const auto with = PamCheckoutPolicyJitResolution::resolveJitRelatedValues(&policy, true);
    EXPECT_EQ(with->checkoutMFAMode(), CheckoutMFAMode::Mandatory);
    EXPECT_EQ(with->checkoutReasonMode(), CheckoutReasonMode::Mandatory);
    EXPECT_EQ(with->checkoutApprovalMode(), CheckoutApprovalMode::Mandatory);
    EXPECT_EQ(with->allowCheckoutOwnerAsApprover(), AllowCheckoutOwnerAsApproverOptions::No);
    EXPECT_EQ(with->checkoutTicketNumberMode(), CheckoutTicketNumberMode::Mandatory);
    EXPECT_EQ(with->requireApprovalForExtensions(), CheckoutApprovalMode::Mandatory);
    // The policy it was made from is unchanged, Default values stay and no policy gives none.
    EXPECT_EQ(policy.checkoutMFAMode(), CheckoutMFAMode::MandatoryOnElevationOnly);
    const auto defaults = policyFrom(R"({"checkoutMFAMode": 0, "checkoutReasonMode": 0, "allowCheckoutOwnerAsApprover": 0})");
    EXPECT_EQ(PamCheckoutPolicyJitResolution::resolveJitRelatedValues(&defaults, true)->toJson(), defaults.toJson());
    EXPECT_FALSE(PamCheckoutPolicyJitResolution::resolveJitRelatedValues(nullptr, true));
}

TEST(PrivilegedCheckout, OwnApprovalTakesThePolicyThenTheGlobalOption)
{
    struct Case {
        std::optional<const char*> policy;
        std::optional<const char*> global;
        bool elevation;
        bool expected;
    };
    const Case cases[] = {
        {R"({"allowCheckoutOwnerAsApprover": 3})", std::nullopt, false, true},
        {R"({"allowCheckoutOwnerAsApprover": 3})", std::nullopt, true, false},
        {R"({"allowCheckoutOwnerAsApprover": 0})", R"({"pamAllowCheckoutOwnerAsApprover": 3})", false, true},
        {R"({"allowCheckoutOwnerAsApprover": 0})", R"({"pamAllowCheckoutOwnerAsApprover": 3})", true, false},
        {R"({})", R"({"pamAllowCheckoutOwnerAsApprover": 3})", true, false},
        {R"({"allowCheckoutOwnerAsApprover": 2})", R"({"pamAllowCheckoutOwnerAsApprover": 1})", false, false},
        {R"({"allowCheckoutOwnerAsApprover": 1})", R"({"pamAllowCheckoutOwnerAsApprover": 2})", true, true},
        {std::nullopt, R"({})", false, true}, // the global default is Yes
        {std::nullopt, std::nullopt, false, false},
        {R"({"allowCheckoutOwnerAsApprover": 0})", std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        const auto policy = c.policy ? std::optional(policyFrom(*c.policy)) : std::nullopt;
        const auto global = c.global ? std::optional(globalFrom(*c.global)) : std::nullopt;
        EXPECT_EQ(PamCheckoutPolicyJitResolution::canApproveOwnCheckout(policy ? &*policy : nullptr,
                                                                        global ? &*global : nullptr, c.elevation),
                  c.expected)
            << c.policy.value_or("no policy") << " " << c.global.value_or("no global") << " " << c.elevation;
    }
}

TEST(PrivilegedCheckout, TheRequestDataLoadsTheApproversSortedAfterTheAllApproversEntry)
{
    RecordingSource source;
    source.policy = policyFrom(R"({"checkoutApprovalMode": 0, "allowCheckoutOwnerAsApprover": 2})");
    source.global = globalFrom(R"({"pamDefaultCheckoutApprovalMode": 2})");
    source.provider = ProviderViewModel::fromJson(Json::parse(R"({"id": "prov-1", "type": 3})"));
    source.approvers = {user("b", std::nullopt, QStringLiteral("beta")), user("g", QStringLiteral("  "), QStringLiteral("gamma")),
                        std::nullopt, user("a", QStringLiteral("Alpha"), QStringLiteral("zz"))};
    const auto data = runTask(PamCheckoutRequestData::load(source, std::nullopt, accountNode()));

    // The three requests are all in flight before the first answer.
    ASSERT_GE(source.journal.size(), 4);
    EXPECT_EQ(source.journal.mid(0, 3), (QStringList{"policy node-1", "global", "provider prov-1"}));
    EXPECT_TRUE(source.journal.contains("approvers node-1"));
    EXPECT_FALSE(source.journal.contains("account")); // the policy refuses own approval
    EXPECT_FALSE(data.accountInfo.has_value());

    QStringList names;
    for (const auto& approver : data.approvers)
        names << (approver ? approver->id().value_or("?") : QStringLiteral("none"));
    EXPECT_EQ(names, (QStringList{"094199C4-EC56-483A-AEA8-EE32744EA2F6", "none", "a", "b", "g"}));
    EXPECT_EQ(data.approvers.front()->toJson().dump(),
              R"({"id":"094199C4-EC56-483A-AEA8-EE32744EA2F6","fullName":null,"iconUrl":null,"username":null})");
    // The policy is kept as received, not resolved.
    EXPECT_EQ(data.policy, source.policy);
    EXPECT_EQ(data.providerSummary, source.provider);
}

TEST(PrivilegedCheckout, TheRequestDataAsksForApproversAndTheAccountOnlyWhenNeeded)
{
    struct Case {
        const char* policy;
        const char* checkout;
        bool approvers;
        bool account;
    };
    const Case cases[] = {
        // Approval only on elevation: never fetched, with or without elevation.
        {R"({"checkoutApprovalMode": 3, "allowCheckoutOwnerAsApprover": 3})", R"({})", false, true},
        {R"({"checkoutApprovalMode": 3, "allowCheckoutOwnerAsApprover": 3})",
         R"({"credentialType": 3, "jitElevationSettings": {"groupsRequested": [{}]}})", false, false},
        {R"({"checkoutApprovalMode": 2})", R"({})", true, true}, // the global owner option defaults to Yes
        {R"({"checkoutApprovalMode": 1, "allowCheckoutOwnerAsApprover": 2})", R"({})", false, false},
    };
    for (const auto& c : cases) {
        RecordingSource source;
        source.policy = policyFrom(c.policy);
        source.global = globalFrom("{}");
        source.approvers = {user("a", QStringLiteral("A"), std::nullopt)};
        const auto data = runTask(PamCheckoutRequestData::load(source, checkoutFrom(c.checkout), accountNode()));
        EXPECT_EQ(source.journal.contains("approvers node-1"), c.approvers) << c.policy << c.checkout;
        EXPECT_EQ(data.approvers.size(), c.approvers ? 2 : 0);
        EXPECT_EQ(data.accountInfo.has_value(), c.account) << c.policy << c.checkout;
        EXPECT_EQ(source.journal.contains("account"), c.account);
    }

    // No policy and no global settings: no approvers, no own approval, no provider request
    // for an account without a provider; the check-out's account id is asked for.
    RecordingSource bare;
    const auto data = runTask(PamCheckoutRequestData::load(bare, checkoutFrom(R"({"credentialID": "acc-9"})"), std::nullopt));
    EXPECT_EQ(bare.journal, (QStringList{"policy acc-9", "global", "policy answered", "global answered"}));
    EXPECT_FALSE(data.policy);
    EXPECT_TRUE(data.approvers.isEmpty());
    EXPECT_FALSE(data.accountInfo.has_value());
}

TEST(PrivilegedCheckout, AFailedRequestFailsTheLoadAfterEveryRequestAnswered)
{
    RecordingSource source;
    source.failGlobal = true;
    EXPECT_THROW(runTask(PamCheckoutRequestData::load(source, std::nullopt, accountNode())), std::runtime_error);
    EXPECT_TRUE(source.journal.contains("policy answered"));
    EXPECT_TRUE(source.journal.contains("provider answered"));

    // Unreadable account settings fail the load too.
    RecordingSource other;
    auto node = accountNode();
    node.setData(Json{{"otpSourceMode", 3}});
    EXPECT_THROW(runTask(PamCheckoutRequestData::load(other, std::nullopt, node)), RecordReadError);
}

TEST(PrivilegedCheckout, TheViewDataKeepsOnlyAPolicy)
{
    RecordingSource source;
    source.credentials = policyFrom(R"({"id": "p-1"})");
    auto data = runTask(CheckoutViewData::load(source, checkoutFrom(R"({"id": "c-1", "credentialID": "acc-1"})")));
    EXPECT_EQ(source.journal, (QStringList{"credentials acc-1", "summary c-1"}));
    ASSERT_TRUE(data.policy);
    EXPECT_EQ(data.policy->id(), "p-1");
    ASSERT_TRUE(data.summary);
    EXPECT_EQ(data.summary->type(), PamConnectionType::DomainUser);

    // An older server answers with a credentials record: no policy.
    RecordingSource older;
    older.credentials = Json{{"checkoutTime", 60}};
    data = runTask(CheckoutViewData::load(older, checkoutFrom(R"({"id": "c-1", "credentialID": "acc-1"})")));
    EXPECT_FALSE(data.policy);
    EXPECT_TRUE(data.summary);

    RecordingSource none;
    data = runTask(CheckoutViewData::load(none, std::nullopt));
    EXPECT_TRUE(none.journal.isEmpty());
    EXPECT_FALSE(data.policy);
    EXPECT_FALSE(data.summary);
}
