#include "core/Translate.h"
#include "models/Region.h"
#include "models/RegionLabelExt.h"
#include "../RecordTestSupport.h"

#include <gtest/gtest.h>

using namespace models;

TEST(RegionRecord, ReadsTheListedRegionAndWritesItsFourKeys)
{
    const Region region = Region::fromJson(Json::parse(
        R"({"id": 3, "isPublic": true, "name": "eu_west", "varnexServerUrl": "https://varnexv3eu.example.net"})"));
    EXPECT_EQ(region.id(), 3);
    EXPECT_EQ(region.isPublic(), true);
    EXPECT_EQ(region.name(), QStringLiteral("eu_west"));
    EXPECT_EQ(region.varnexServerUrl(), QStringLiteral("https://varnexv3eu.example.net"));
    EXPECT_EQ(region.toJson().dump(),
              R"({"id":3,"isPublic":true,"name":"eu_west","varnexServerUrl":"https://varnexv3eu.example.net"})");

    // Nothing has a default: a missing or null key stays none and is written as null.
    const Region empty = Region::fromJson(Json::parse(R"({"name": null})"));
    EXPECT_EQ(empty.id(), std::nullopt);
    EXPECT_EQ(empty.name(), std::nullopt);
    EXPECT_EQ(empty.toJson().dump(), R"({"id":null,"isPublic":null,"name":null,"varnexServerUrl":null})");

    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"id": "3"})", "id: expected a number or null, found a text"},
        {R"({"isPublic": 1})", "isPublic: expected a boolean or null, found a number"},
        {R"({"name": ["eu"]})", "name: expected a text or null, found an array"},
        {R"({"Name": 5, "extra": {}})", "no error"}, // keys are exact; others are ignored
    };
    for (const auto& c : cases)
        EXPECT_EQ(readError(Region::staticType(), c.json), c.error) << c.json;
}

TEST(RegionLabelExt, LooksTheNameUpWithoutUnderscores)
{
    auto texts = std::make_shared<TranslationBundle>();
    texts->insert(QStringLiteral("lblCloudRegioneuwest"), QStringLiteral("Europe (West)"));
    auto l10n = std::make_shared<AppLocalizations>(UiLocale{QStringLiteral("en"), QStringLiteral("US")});
    l10n->loadFromCache(texts, texts);

    Region euWest;
    euWest.setName(QStringLiteral("eu_west"));
    EXPECT_EQ(RegionLabelExt::localizedLabel(&euWest), "eu_west"); // no texts at all yet
    AppLocalizations::setCurrent(l10n);
    const struct {
        std::optional<QString> name;
        const char* label;
    } cases[] = {
        {std::nullopt, ""},
        {QString(), ""},
        {QStringLiteral("eu_west"), "Europe (West)"},
        {QStringLiteral("us_east"), "us_east"}, // no text: the name with its underscores
    };
    for (const auto& c : cases) {
        Region region;
        region.setName(c.name);
        EXPECT_EQ(RegionLabelExt::localizedLabel(&region), c.label);
    }
    EXPECT_EQ(RegionLabelExt::localizedLabel(nullptr), "");
    AppLocalizations::setCurrent(nullptr);
}
