#include "models/BusinessApplication.h"

#include <gtest/gtest.h>

TEST(StoredTexts, SettingsNestedTooDeepReadAsEmptySettings)
{
    const std::string deep = "{\"landingVaultId\":\"v\",\"x\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const BusinessApplication app = BusinessApplication::fromJson(Json{{"id", "7"}, {"settings", deep}});
    EXPECT_FALSE(app.settings.landingVaultId.has_value());
    // Within the limit the same text is read.
    const std::string fine = "{\"landingVaultId\":\"v\",\"x\":" + std::string(200, '[') + std::string(200, ']') + "}";
    EXPECT_EQ(BusinessApplication::fromJson(Json{{"id", "7"}, {"settings", fine}}).settings.landingVaultId, QStringLiteral("v"));
}
