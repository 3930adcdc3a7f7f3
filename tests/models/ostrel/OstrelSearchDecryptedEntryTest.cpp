// The global search's entry built from a server hit, and the form that carries it to the
// quick-access window.
#include "models/RecordReadError.h"
#include "models/ostrel/OstrelSearchDecryptedEntry.h"
#include "models/ostrel/SearchResultConnection.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

OstrelSearchDecryptedEntry fromHit(const char* hit)
{
    OstrelSearchDecryptedEntry entry;
    entry.setSearchFieldsFrom(SearchResultConnection::fromJson(Json::parse(hit)));
    return entry;
}

} // namespace

TEST(OstrelSearchDecryptedEntry, TakesTheSearchFieldsOfAHit)
{
    const OstrelSearchDecryptedEntry full = fromHit(R"({
        "id": "e1", "userName": "ana", "userNameFormatted": "ACME\\ana", "credentialUserName": "svc",
        "hasPassword": true, "hasOTP": true, "canViewPassword": false, "canCopyPassword": true,
        "canViewOTP": true, "canCopyOTP": false, "isPamAccount": true, "sealState": 1,
        "credentialPassword": "hunter2"})");
    EXPECT_EQ(full.userName(), "ana");
    EXPECT_EQ(full.userNameFormatted(), "ACME\\ana");
    EXPECT_EQ(full.credentialUserName(), "svc");
    EXPECT_EQ(full.hasPassword(), true);
    EXPECT_EQ(full.hasOtp(), true);
    EXPECT_EQ(full.canViewPassword(), false);
    EXPECT_EQ(full.canCopyPassword(), true);
    EXPECT_EQ(full.canViewOtp(), true);
    EXPECT_EQ(full.canCopyOtp(), false);
    EXPECT_EQ(full.isPamAccount(), true);
    EXPECT_EQ(full.sealState(), SealState::Sealed);
    // The entry's own fields are not the hit's: those are set by whoever builds the entry.
    EXPECT_FALSE(full.id().has_value());
    // The credential password of a hit is never carried into the listed entry.
    EXPECT_EQ(full.toSerializedJson().dump().find("hunter2"), std::string::npos);

    const OstrelSearchDecryptedEntry bare = fromHit("{}");
    EXPECT_FALSE(bare.userName().has_value());
    EXPECT_FALSE(bare.hasOtp().has_value());
    EXPECT_FALSE(bare.canCopyOtp().has_value());
    EXPECT_EQ(bare.isPamAccount(), false);
    EXPECT_EQ(bare.sealState(), SealState::None);
}

TEST(OstrelSearchDecryptedEntry, SerializedFormRoundTripsWithMarkerAndSealName)
{
    OstrelSearchDecryptedEntry entry = fromHit(
        R"({"userName": "ana", "hasPassword": true, "canCopyOTP": false, "isPamAccount": true, "sealState": 2})");
    entry.setId(QStringLiteral("e1"));
    const Json form = entry.toSerializedJson();
    EXPECT_EQ(form.at("_isOstrelSearch"), true);
    EXPECT_EQ(form.at("sealState"), "Unsealed");
    EXPECT_EQ(form.at("userName"), "ana");
    EXPECT_EQ(form.at("canCopyOtp"), false);
    EXPECT_EQ(form.at("id"), "e1");
    EXPECT_FALSE(form.contains("hasOTP"));
    EXPECT_FALSE(form.contains("userNameFormatted")); // absent fields are left out

    ASSERT_TRUE(OstrelSearchDecryptedEntry::isSerializedSearchEntry(form));
    const OstrelSearchDecryptedEntry back = OstrelSearchDecryptedEntry::fromSerializedJson(form);
    EXPECT_EQ(back, entry);
    EXPECT_EQ(back.toSerializedJson(), form);

    // Nothing set still says what the window needs: not privileged, not sealed.
    const Json empty = OstrelSearchDecryptedEntry().toSerializedJson();
    EXPECT_EQ(empty.at("isPamAccount"), false);
    EXPECT_EQ(empty.at("sealState"), "None");
}

TEST(OstrelSearchDecryptedEntry, ReadingTheSerializedForm)
{
    struct Case {
        const char* json;
        const char* failingKey; // nullptr: reads
        bool pam;
        SealState seal;
    };
    const Case cases[] = {
        {R"({"_isOstrelSearch": true})", nullptr, false, SealState::None},
        {R"({"_isOstrelSearch": true, "isPamAccount": true, "sealState": "Sealed"})", nullptr, true,
         SealState::Sealed},
        {R"({"sealState": null, "isPamAccount": null})", nullptr, false, SealState::None},
        {R"({"sealState": 2})", nullptr, false, SealState::Unsealed},
        {R"({"sealState": "sealed"})", "sealState", false, SealState::None}, // names are exact
        {R"({"sealState": "Frozen"})", "sealState", false, SealState::None},
        {R"({"sealState": 9})", "sealState", false, SealState::None},
        {R"({"hasPassword": "yes"})", "hasPassword", false, SealState::None},
        {R"({"userName": 5})", "userName", false, SealState::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        if (c.failingKey) {
            try {
                OstrelSearchDecryptedEntry::fromSerializedJson(Json::parse(c.json));
                ADD_FAILURE() << "read did not fail";
            } catch (const RecordReadError& e) {
                EXPECT_EQ(e.key(), c.failingKey);
            }
            continue;
        }
        const OstrelSearchDecryptedEntry entry = OstrelSearchDecryptedEntry::fromSerializedJson(Json::parse(c.json));
        EXPECT_EQ(entry.isPamAccount(), c.pam);
        EXPECT_EQ(entry.sealState(), c.seal);
    }
    EXPECT_THROW(OstrelSearchDecryptedEntry::fromSerializedJson(Json::array()), RecordReadError);
}

TEST(OstrelSearchDecryptedEntry, OnlyAnObjectWithTheMarkerSetIsASearchEntry)
{
    const std::pair<const char*, bool> cases[] = {
        {R"({"_isOstrelSearch": true})", true},
        {R"({"_isOstrelSearch": false})", false},
        {R"({"_isOstrelSearch": "true"})", false},
        {R"({"_isOstrelSearch": 1})", false},
        {R"({"userName": "ana"})", false},
        {R"([{"_isOstrelSearch": true}])", false},
        {"null", false},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(OstrelSearchDecryptedEntry::isSerializedSearchEntry(Json::parse(json)), expected) << json;
}
