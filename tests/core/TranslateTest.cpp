#include "core/Translate.h"

#include <gtest/gtest.h>

namespace {

// Installs a locale's localisations as the main window's for one test.
class WithLocalizations {
public:
    explicit WithLocalizations(UiLocale locale, std::shared_ptr<const TranslationBundle> language = nullptr)
    {
        auto l10n = std::make_shared<AppLocalizations>(locale);
        if (language) {
            l10n->loadFromCache(std::move(language), AppLocalizations::loadBundle(AppLocalizations::kFallbackAsset));
        } else {
            l10n->load();
        }
        AppLocalizations::setCurrent(l10n);
    }
    ~WithLocalizations() { AppLocalizations::setCurrent(nullptr); }
};

std::shared_ptr<const TranslationBundle> bundle(std::initializer_list<std::pair<QString, QString>> items)
{
    auto b = std::make_shared<TranslationBundle>();
    for (const auto& [k, v] : items) {
        b->insert(k, v);
    }
    return b;
}

} // namespace

TEST(Translate, BeforeTheMainWindowExistsTheKeyComesBackUnchanged)
{
    AppLocalizations::setCurrent(nullptr);
    EXPECT_EQ(Translate(QStringLiteral("DoYouReallyWantToDeleteX"), {QStringLiteral("A")}),
              QStringLiteral("DoYouReallyWantToDeleteX"));
    EXPECT_EQ(appLocalizations_GetLanguageCode(), QString());
    EXPECT_FALSE(appLocalizations_TranslationExist(QStringLiteral("lblHost")));
}

TEST(Translate, FallsBackToUsEnglishThenToTheKey)
{
    WithLocalizations l({QStringLiteral("de"), {}}, bundle({{QStringLiteral("lblHost"), QStringLiteral("Rechner")}}));
    EXPECT_EQ(Translate(QStringLiteral("lblHost")), QStringLiteral("Rechner"));
    // Only in US English: its text with the placeholder filled.
    EXPECT_EQ(Translate(QStringLiteral("DoYouReallyWantToDeleteX"), {QStringLiteral("Mail")}),
              QStringLiteral("Are you sure you want to delete Mail?"));
    EXPECT_FALSE(appLocalizations_TranslationExist(QStringLiteral("DoYouReallyWantToDeleteX")));
    // Nowhere: the key, even with values.
    EXPECT_EQ(Translate(QStringLiteral("lblNoSuchKey{0}"), {QStringLiteral("x")}), QStringLiteral("lblNoSuchKey{0}"));
}

TEST(Translate, PlaceholdersAreFilledOnceAndUserTextIsLeftAlone)
{
    struct Case {
        const char* text;
        QList<std::optional<QString>> values;
        const char* expected;
    };
    const Case cases[] = {
        {"{0} and {1}", {QStringLiteral("A")}, "A and {1}"},
        {"{0} and {1}", {std::nullopt, QStringLiteral("B")}, " and B"},
        // A user's own text containing a placeholder is inserted as it is.
        {"{0} and {1}", {QStringLiteral("my {1} note"), QStringLiteral("B")}, "my {1} note and B"},
        {"{1}{0}{1}", {QStringLiteral("a"), QStringLiteral("b")}, "bab"},
        {"{x} {} {12", {QStringLiteral("a")}, "{x} {} {12"},
        {"{10}", {QStringLiteral("a")}, "{10}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fillPlaceholders(QString::fromUtf8(c.text), c.values), QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(Translate, OptionsLowerCaseAndNewlines)
{
    {
        WithLocalizations l({QStringLiteral("de"), {}}, bundle({{QStringLiteral("k"), QStringLiteral("Ab\nCd")}}));
        EXPECT_EQ(Translate(QStringLiteral("k"), QList<std::optional<QString>>{}, {false, true, false}), QStringLiteral("ab\ncd"));
        EXPECT_EQ(Translate(QStringLiteral("k"), QList<std::optional<QString>>{}, {false, false, true}), QStringLiteral("Ab Cd"));
        EXPECT_EQ(appLocalizations_GetLanguageTag(), QStringLiteral("de"));
    }
    WithLocalizations l({QStringLiteral("en"), QStringLiteral("US")});
    EXPECT_EQ(Translate(QStringLiteral("lblChoose"), QList<std::optional<QString>>{}, {false, true, false}), QStringLiteral("Choose"));
    EXPECT_EQ(Translate(QStringLiteral("lblChoose"), QList<std::optional<QString>>{}, {true, true, false}), QStringLiteral("choose"));
}

TEST(Translate, EveryLocaleMapsToItsAssetAndSystemLocalesResolve)
{
    EXPECT_TRUE(AppLocalizations::assetPathFor({QStringLiteral("en"), QStringLiteral("GB")}).endsWith("/en_US.json"));
    EXPECT_TRUE(AppLocalizations::assetPathFor({QStringLiteral("zh"), {}}).endsWith("/zh-TW.json"));
    EXPECT_TRUE(AppLocalizations::assetPathFor({QStringLiteral("zh"), QStringLiteral("CHS")}).endsWith("/zh-CHS.json"));
    EXPECT_TRUE(AppLocalizations::assetPathFor({QStringLiteral("iw"), {}}).endsWith("/he.json"));

    struct Case {
        const char* lang;
        const char* country;
        const char* tag;
    };
    const Case cases[] = {{"pt", "BR", "en-US"}, {"fr", "CA", "fr"}, {"zh", "TW", "zh-TW"},
                          {"zh", "SG", "zh-CHS"}, {"de", "AT", "de"}, {"en", "GB", "en-US"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LocaleHelper::getSystemLocale(UiLocale{c.lang, c.country}).toLanguageTag(), QString::fromUtf8(c.tag))
            << c.lang << "-" << c.country;
    }
    EXPECT_EQ(LocaleHelper::getLocaleNameByCode(QStringLiteral("en"), QStringLiteral("US")),
              QStringLiteral("English (United States)"));
    EXPECT_EQ(LocaleHelper::getLocaleNameByCode(QStringLiteral("xx"), {}), std::nullopt);
    EXPECT_THROW(AppLocalizations::loadBundle(AppLocalizations::kAssetFolder + "nope.json"), std::runtime_error);
}
