#include <gtest/gtest.h>

#include "crypto/PasswordTemplateParameters.h"
#include "core/Json.h"

namespace {

using P = PasswordTemplateParameters;

TEST(PasswordTemplateParameters, EmptyMapGivesTheDefaults)
{
    const P fromEmpty = P::fromPreferenceJson(Json::object());
    EXPECT_EQ(fromEmpty.toPreferenceJson(), P().toPreferenceJson());
    EXPECT_FALSE(fromEmpty.passphraseConfiguration.has_value());
    const Json json = P().toPreferenceJson();
    ASSERT_EQ(json.size(), 34u);
    EXPECT_EQ(json.begin().key(), "name");
    EXPECT_EQ(std::prev(json.end()).key(), "passphraseConfiguration");
    EXPECT_TRUE(json["passphraseConfiguration"].is_null());
}

TEST(PasswordTemplateParameters, TolerantReaders)
{
    struct IntCase {
        Json value;
        int expected;
    };
    const IntCase ints[] = {{25, 25}, {"25", 25}, {25.9, 25}, {-25.9, -25}, {" +7 ", 7}, {"25.9", 20},
                            {"x", 20}, {true, 20}, {Json::array({1}), 20}, {nullptr, 20}};
    for (const auto& c : ints) {
        EXPECT_EQ(P::fromPreferenceJson({{"passwordLength", c.value}}).passwordLength, c.expected) << c.value.dump();
    }
    struct BoolCase {
        const char* key;
        Json value;
        bool expected;
    };
    const BoolCase bools[] = {
        {"digitCharUsage", 0, false}, {"digitCharUsage", 2.5, true}, {"digitCharUsage", "TRUE", true},
        {"digitCharUsage", "False", false}, {"digitCharUsage", "yes", true}, {"customCharUsage", "yes", false},
        {"customCharUsage", true, true}, {"xmlCompliant", Json::object(), false},
    };
    for (const auto& c : bools) {
        const Json json = P::fromPreferenceJson({{c.key, c.value}}).toPreferenceJson();
        EXPECT_EQ(json[c.key].get<bool>(), c.expected) << c.key << " " << c.value.dump();
    }
    EXPECT_EQ(P::fromPreferenceJson({{"name", 12}}).name, "");
    EXPECT_FALSE(P::fromPreferenceJson({{"passphraseConfiguration", "text"}}).passphraseConfiguration);
    EXPECT_FALSE(P::fromPreferenceJson({{"passphraseConfiguration", {{"passphraseLength", "x"}}}}).passphraseConfiguration);
    const auto withConfig = P::fromPreferenceJson({{"passphraseConfiguration", {{"passphraseLength", 7}}}});
    ASSERT_TRUE(withConfig.passphraseConfiguration);
    EXPECT_EQ(withConfig.passphraseConfiguration->passphraseLength(), 7);
    EXPECT_EQ(withConfig.passphraseConfiguration->wordSeperator(), "-");
    EXPECT_EQ(withConfig.passphraseConfiguration->linkedDictionaryId(), "5ec83fd8-3e08-443d-bd95-b4f5edf123c2");
    EXPECT_EQ(withConfig.passphraseConfiguration->passphraseSpecialChar(), "");
    // Written back as the configuration's 11 members.
    const Json written = withConfig.toPreferenceJson()["passphraseConfiguration"];
    EXPECT_EQ(written.size(), 11u);
    EXPECT_EQ(written["passphraseLength"], 7);
    EXPECT_EQ(written["wordSeperator"], "-");
}

TEST(PasswordTemplateParameters, PreferenceRoundTrip)
{
    P p;
    p.name = "mine";
    p.passwordLength = 33;
    p.charactersToExclude = "xyz";
    p.customChars = "€$";
    p.customCharUsage = true;
    p.highAnsiCharUsage = true;
    p.bracketCharsCount = 3;
    p.noRepeatingCharacters = true;
    p.pattern = "dd{3}";
    p.expirationAfterXDays = 90;
    p.passwordGeneratorMode = 6;
    p.passphraseConfiguration = models::PassphraseGeneratorConfiguration::defaults();
    p.passphraseConfiguration->setWordSeperator(QStringLiteral("+"));
    const P back = P::fromPreferenceJson(p.toPreferenceJson());
    EXPECT_EQ(back.toPreferenceJson(), p.toPreferenceJson());

    // Unset flags and mode come back with the defaults of their members.
    P unset;
    unset.digitCharUsage.reset();
    unset.passwordGeneratorMode.reset();
    const Json json = unset.toPreferenceJson();
    EXPECT_TRUE(json["digitCharUsage"].is_null());
    EXPECT_TRUE(json["passwordGeneratorMode"].is_null());
    const P read = P::fromPreferenceJson(json);
    EXPECT_EQ(read.digitCharUsage, true);
    EXPECT_EQ(read.passwordGeneratorMode, 0);
}

TEST(PasswordTemplateParameters, FromTemplate)
{
    const P bare = P::fromTemplate(models::PasswordTemplate::fromJson(Json::object()));
    EXPECT_EQ(bare.passwordLength, 10);
    EXPECT_EQ(bare.minPasswordLength, 0);
    EXPECT_EQ(bare.digitCharCount, 0);
    EXPECT_EQ(bare.customCharCount, 0);
    EXPECT_FALSE(bare.digitCharUsage.has_value());
    EXPECT_FALSE(bare.passwordGeneratorMode.has_value());
    EXPECT_EQ(bare.underlineCharCount, 1);

    const models::PasswordTemplate t = models::PasswordTemplate::fromJson(
        {{"name", "Corp"}, {"minPasswordLength", 16}, {"excludedChars", "0O"}, {"minDigitCharCount", 3},
         {"digitCharUsage", false}, {"passwordGeneratorMode", 6}, {"expirationAfterXDays", 30},
         {"passphraseConfiguration", {{"passphraseLength", 4}}}});
    const P p = P::fromTemplate(t);
    EXPECT_EQ(p.passwordLength, 16);
    EXPECT_EQ(p.minPasswordLength, 16);
    EXPECT_EQ(p.name, "Corp");
    EXPECT_EQ(p.charactersToExclude, "0O");
    EXPECT_EQ(p.digitCharCount, 3);
    EXPECT_EQ(p.digitCharUsage, false);
    EXPECT_EQ(p.passwordGeneratorMode, 6);
    EXPECT_EQ(p.expirationAfterXDays, 30);
    ASSERT_TRUE(p.passphraseConfiguration);
    EXPECT_EQ(p.passphraseConfiguration->passphraseLength(), 4);
}

TEST(PasswordTemplateParameters, HasCommonCharacters)
{
    P p;
    EXPECT_FALSE(p.hasCommonCharacters("ab", "b"));
    p.customCharUsage = true;
    EXPECT_TRUE(p.hasCommonCharacters("ab", "b"));
    EXPECT_FALSE(p.hasCommonCharacters("ab", "cd"));
}

} // namespace
