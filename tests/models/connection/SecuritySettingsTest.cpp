#include "models/connection/SecuritySettings.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

SecurityConnection security(const char* json)
{
    return SecurityConnection::fromJson(Json::parse(json));
}

} // namespace

TEST(SecuritySettings, CheckOutTakesTheFirstFinalValueUpToTheRoot)
{
    using C = SecuritySettings::CheckOut;
    // CheckOutMode: 2 Automatic, 3 Manual, 4 Inherited, 7 Root; comment: 2 False, 3 Inherited;
    // multiple: 1 Inherited, 3 Infinite, 4 Custom, 5 Root.
    const SecurityConnection entry = security(R"({"CheckOutMode": 4, "CheckOutCommentMode": 0, "MultipleCheckoutsMode": 1})");
    const SecurityConnection folder = security(R"({"CheckOutMode": 3, "MultipleCheckoutsMode": 4, "MultipleCheckoutsMaximumCount": 3})");
    const SecurityConnection toRoot = security(R"({"CheckOutMode": 7, "MultipleCheckoutsMode": 5})");
    const SecurityConnection root = security(R"({"CheckOutMode": 2, "CheckOutCommentMode": 2, "MultipleCheckoutsMode": 3})");
    struct Case {
        SecuritySettings::Chain chain;
        C expected;
    };
    const Case cases[] = {
        {{}, C{}},
        {{nullptr, nullptr}, C{}},
        {{&entry, &folder, &root},
         C{CheckOutMode::Manual, CheckOutCommentMode::False, MultipleCheckoutsMode::Custom, 3}},
        {{&toRoot, &folder, &root},
         C{CheckOutMode::Automatic, CheckOutCommentMode::False, MultipleCheckoutsMode::Infinite, 1}},
        {{&entry, nullptr}, C{}},
        {{&toRoot, &entry}, C{}}, // the root defers, and nothing is above it
    };
    for (const auto& c : cases) {
        const C got = SecuritySettings::resolveCheckOut(c.chain);
        EXPECT_EQ(got.mode, c.expected.mode);
        EXPECT_EQ(got.commentMode, c.expected.commentMode);
        EXPECT_EQ(got.multipleMode, c.expected.multipleMode);
        EXPECT_EQ(got.multipleMaximumCount, c.expected.multipleMaximumCount);
    }
}

TEST(SecuritySettings, BreachedPasswordRuleFallsBackToTheDataSource)
{
    // 0 Default, 1 None, 2 Enabled, 3 Inherited, 4 Required, 5 SystemSettings
    const SecurityConnection inherit = security(R"({"PasswordPwnedUsage": 3})");
    const SecurityConnection required = security(R"({"PasswordPwnedUsage": 4})");
    const SecurityConnection system = security(R"({"PasswordPwnedUsage": 5})");
    EXPECT_EQ(SecuritySettings::resolvePwnedUsage({&inherit, nullptr, &required}), PasswordPwnedUsage::Required);
    EXPECT_EQ(SecuritySettings::resolvePwnedUsage({&inherit, &system, &required}), std::nullopt);
    EXPECT_EQ(SecuritySettings::resolvePwnedUsage({&inherit}), std::nullopt);
}

TEST(SecuritySettings, OlderComplexityFieldMovesIntoTheNewerOne)
{
    struct Case {
        const char* json;
        bool changed;
        std::optional<PasswordComplexityUsage> usage;
    };
    const Case cases[] = {
        {R"({"PasswordComplexityValidationOverride": 0})", true, PasswordComplexityUsage::None},
        {R"({"PasswordComplexityValidationOverride": 3})", true, PasswordComplexityUsage::Enabled},
        {R"({"PasswordComplexityValidationOverride": 2, "PasswordComplexityUsageOverride": 0})", true,
         PasswordComplexityUsage::EnabledWarning},
        {R"({"PasswordComplexityValidationOverride": 4})", true, PasswordComplexityUsage::Inherited},
        {R"({"PasswordComplexityValidationOverride": 1})", false, std::nullopt},
        {R"({"PasswordComplexityValidationOverride": 3, "PasswordComplexityUsageOverride": 2})", false,
         PasswordComplexityUsage::Enabled},
        {R"({})", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SecurityConnection s = security(c.json);
        const auto before = s.passwordComplexityValidationOverride();
        EXPECT_EQ(SecuritySettings::migrateComplexity(s), c.changed) << c.json;
        EXPECT_EQ(s.passwordComplexityUsageOverride(), c.usage) << c.json;
        EXPECT_EQ(s.passwordComplexityValidationOverride(),
                  c.changed ? std::optional(PasswordComplexityValidation::Default) : before)
            << c.json;
    }
}
