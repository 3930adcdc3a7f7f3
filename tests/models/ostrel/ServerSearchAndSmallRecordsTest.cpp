#include "models/ostrel/FavoriteConnectionTypes.h"
#include "models/ostrel/OstrelCustomImage.h"
#include "models/ostrel/OstrelEntryTemplateModel.h"
#include "models/ostrel/OstrelOtpResult.h"
#include "models/ostrel/OstrelPagedResult.h"
#include "models/ostrel/PartialConnectionModelCollection.h"
#include "models/ostrel/QuickAddEntry.h"
#include "models/ostrel/SearchResultConnection.h"
#include "../JsonKeys.h"
#include "../RecordTestSupport.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

using namespace models;

TEST(SearchResultConnection, AnEmptyMapIsAHitWithNothingSet)
{
    const Json out = SearchResultConnection::fromJson(Json::object()).toJson();
    ASSERT_EQ(out.size(), 54u);
    EXPECT_EQ(keysOf(out).front(), "id");
    EXPECT_EQ(keysOf(out).back(), "iconCacheDomain");
    for (const auto& [key, value] : out.items())
        EXPECT_TRUE(value.is_null()) << key;
}

TEST(SearchResultConnection, ReadingChecksEveryKindAndKeepsCardDataAsSent)
{
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"sortPriority": 3.9})", "no error"},
        {R"({"sortPriority": "3"})", "sortPriority: expected a number or null, found a text"},
        {R"({"tags": ["a", 2]})", "tags[1]: expected a text or null, found a number"},
        {R"({"urls": [null]})", "urls[0]: expected a text or null, found null"},
        {R"({"inheritedTagSources": {"a": 1}})", "inheritedTagSources.a: expected a text, found a number"},
        {R"({"pamConnectionType": 19})", "no error"},
        {R"({"pamConnectionType": 20})", "pamConnectionType: `20` is not one of the supported values: 0, 1, 2, 3, "
                                         "4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19"},
        {R"({"status": 8})", "status: `8` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7"},
        {R"({"webBrowserExtensionMode": 3})", "webBrowserExtensionMode: `3` is not one of the supported values: 0, 1, 2"},
        {R"({"states": [{"state": 5}]})", "states[0].state: `5` is not one of the supported values: 0, 1, 2"},
        {R"({"passkey": []})", "passkey: expected an object, found an array"},
        {R"({"credentialPassword": 1234})", "credentialPassword: expected a text or null, found a number"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readError(SearchResultConnection::staticType(), c.json), c.error) << c.json;

    const auto hit = SearchResultConnection::fromJson(
        Json::parse(R"({"sortPriority": 3.9, "pamConnectionType": 19, "states": [{"userID": "u"}]})"));
    EXPECT_EQ(hit.sortPriority(), 3);
    EXPECT_EQ(hit.pamConnectionType(), PamConnectionType::MongoDb);
    ASSERT_EQ(hit.states()->size(), 1);
    EXPECT_EQ(hit.states()->at(0).as<ConnectionStateInformationDetail>()->state(), ConnectionStateType::CheckOut);
    for (const Json& cards : {Json::array({1, "a"}), Json{{"number", "4111"}}, Json(7), Json("x")}) {
        const Json json{{"creditCardInformations", cards}};
        EXPECT_EQ(SearchResultConnection::fromJson(json).toJson().at("creditCardInformations"), cards);
    }
}

TEST(SearchResultConnection, PasskeysReadAsSentAndNewOnesHoldEmptyParts)
{
    const auto hit = SearchResultConnection::fromJson(Json::parse(R"({"passkey": {}})"));
    const Json passkey = hit.toJson().at("passkey");
    EXPECT_EQ(passkey.dump(),
              R"({"passkeyOtherUI":null,"passkeyPrivateKey":null,"passkeyRpID":"","passkeyID":"","passkeySignCount":0,"passkeyUserHandle":""})");
    const Json fresh = newRecord<CredentialPasskey>().toJson();
    EXPECT_TRUE(fresh.at("passkeyOtherUI").is_object());
    EXPECT_EQ(fresh.at("passkeyPrivateKey").dump(), R"({"hasSensitiveData":null,"sensitiveData":null})");
    const auto full = CredentialPasskey::fromJson(Json::parse(
        R"({"passkeyPrivateKey": {"hasSensitiveData": true}, "passkeySignCount": 7.5, "passkeyOtherUI": {"DisplayName": "Ann"}})"));
    EXPECT_EQ(full.passkeySignCount(), 7);
    EXPECT_EQ(full.passkeyPrivateKey()->sensitiveData(), QString(""));
    EXPECT_EQ(full.passkeyOtherUI()->toJson().at("DisplayName"), "Ann");
}

TEST(SearchResultConnection, TheHitsFixtureRoundTrips)
{
    QFile file(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/server/ostrel-search.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    const Json hits = Json::parse(text);
    Json written = Json::array();
    for (const auto& hit : hits)
        written.push_back(SearchResultConnection::fromJson(hit).toJson());
    EXPECT_EQ(written.dump(2), text);
    EXPECT_EQ(SearchResultConnection::fromJson(hits[1]).isPamAccount(), true);
    EXPECT_EQ(SearchResultConnection::fromJson(hits[1]).pamConnectionType(), PamConnectionType::DomainUser);
}

TEST(PartialConnectionModelCollection, TheCachedRootLacksTheNodesAccountAndAddressKeys)
{
    const auto root = PartialConnectionModelCollection::fromJson(Json::parse(
        R"({"url": "https://x", "isPamCheckoutRequired": false, "sessionRecordingSettings": 5, "id": "r"})"));
    const Json out = root.toJson();
    ASSERT_EQ(out.size(), 122u);
    for (const char* missing : {"awsCredentialMode", "isPamCheckoutRequired", "isPamCheckoutAllowed",
                                "iconCacheDomain", "otpQrCodeApplicationName", "url", "gatewayHealth",
                                "offlineCreationDate"})
        EXPECT_EQ(indexOf(keysOf(out), missing), -1) << missing;
    const auto keys = keysOf(out);
    EXPECT_EQ(keys[119], "summaryModel");
    EXPECT_EQ(keys.back(), "pamLastHeartbeatSuccessful");
    EXPECT_EQ(out.at("sessionRecordingSettings"), 5);
    EXPECT_TRUE(out.at("allTags").is_null());
    EXPECT_TRUE(out.at("inheritedTagSources").is_null());
    EXPECT_EQ(out.at("attachmentCount"), 0);
    EXPECT_EQ(out.at("partialConnections"), Json::array());
    EXPECT_EQ(out.at("resolvedTemporaryAccessMode"), 3);
    EXPECT_EQ(PartialConnectionModelCollection::fromJson(out), root);
    // The creation time is kept beside the tree, never in its JSON.
    EXPECT_FALSE(root.offlineCreationDate().has_value());
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const auto fetched = PartialConnectionModelCollection::fromFetchedJson(Json::object());
    ASSERT_TRUE(fetched.offlineCreationDate().has_value());
    EXPECT_FALSE(fetched.offlineCreationDate()->isUtc());
    EXPECT_GE(fetched.offlineCreationDate()->toQDateTime(), before);
    EXPECT_EQ(fetched.toJson(), PartialConnectionModelCollection::fromJson(Json::object()).toJson());
}

TEST(SmallServerRecords, EmptyMapsReadTheirDefaultsAndWriteEveryKey)
{
    struct Case {
        const RecordType& type;
        const char* written;
    };
    const Case cases[] = {
        {QuickAddEntry::staticType(),
         R"({"id":"","connectionType":0,"name":"","subConnectionType":null,"unknownProperties":null})"},
        {OstrelCustomImage::staticType(),
         R"({"createdAt":"","createdBy":"","data":"","folder":"","id":"","imageMD5":"","name":"","updatedAt":"","updatedBy":"","usageCount":0})"},
        {FavoriteConnectionTypes::staticType(), R"({"typeNames":[]})"},
        {OstrelOtpResult::staticType(),
         R"({"code":null,"endTimeUTC":null,"otpInfo":null,"remainingSeconds":null,"status":null})"},
        {OstrelOtpInfo::staticType(),
         R"({"code":null,"codeSize":null,"hashAlgorithm":null,"key":null,"needsPrompt":null,"qrCodeAccountName":null,"qrCodeApplicationName":null,"recoveryCodes":null,"timeStep":null})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Record::readNew(c.type, Json::object())->toJson().dump(), c.written) << c.type.name();
}

TEST(SmallServerRecords, ReadingTruncatesNumbersAndChecksCodesAndNames)
{
    struct Case {
        const RecordType& type;
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {QuickAddEntry::staticType(), R"({"connectionType": 26.6, "subConnectionType": 2, "unknownProperties": {}})",
         "no error"},
        {QuickAddEntry::staticType(), R"({"connectionType": "26"})",
         "connectionType: expected a number or null, found a text"},
        {FavoriteConnectionTypes::staticType(), R"({"typeNames": ["RDP", 3]})",
         "typeNames[1]: expected a text or null, found a number"},
        {OstrelOtpResult::staticType(), R"({"otpInfo": {"codeSize": 2}})",
         "otpInfo.codeSize: `2` is not one of the supported values: 0, 1"},
        {OstrelOtpResult::staticType(), R"({"otpInfo": {"hashAlgorithm": 3}})",
         "otpInfo.hashAlgorithm: `3` is not one of the supported values: 0, 1, 2"},
        {OstrelOtpResult::staticType(), R"({"otpInfo": {"key": 12, "recoveryCodes": [{"Code": "1"}]}})",
         "otpInfo.key: expected a text or null, found a number"},
        {OstrelOtpInfo::staticType(), R"({"recoveryCodes": [{"Code": "a", "IsValid": true}], "timeStep": 30})",
         "no error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readError(c.type, c.json), c.error) << c.json;
    EXPECT_EQ(QuickAddEntry::fromJson(Json::parse(R"({"connectionType": 26.6})")).connectionType(), 26);
    const auto otp = OstrelOtpResult::fromJson(Json::parse(R"({"code": "123456", "otpInfo": {"codeSize": 1}})"));
    EXPECT_EQ(otp.otpInfo()->codeSize(), OTPCodeSize::Eight);
    OstrelOtpResult replaced = otp;
    replaced.setCode(QStringLiteral("654321"));
    EXPECT_EQ(replaced.toJson().at("code"), "654321");
}

TEST(SmallServerRecords, FavoriteTypeNamesCompareWithoutCase)
{
    auto favorites = FavoriteConnectionTypes::fromJson(Json::parse(R"({"typeNames": ["RDPConfigured", "SSHShell"]})"));
    favorites.addFavorite(QStringLiteral("rdpconfigured"));
    EXPECT_EQ(favorites.toJson().dump(), R"({"typeNames":["RDPConfigured","SSHShell"]})");
    favorites.addFavorite(QStringLiteral("VNC"));
    favorites.removeFavorite(QStringLiteral("sshshell"));
    EXPECT_EQ(favorites.toJson().dump(), R"({"typeNames":["RDPConfigured","VNC"]})");
    FavoriteConnectionTypes empty;
    empty.removeFavorite(QStringLiteral("VNC"));
    empty.addFavorite(QStringLiteral("VNC"));
    EXPECT_EQ(empty.toJson().dump(), R"({"typeNames":["VNC"]})");
}

TEST(SmallServerRecords, TheEffectiveSubTypeNamesTheKindOfCredentialsAndDataEntries)
{
    struct Case {
        ConnectionType type;
        qint64 dataEntryType, credentialType;
        std::optional<QString> subType, expected;
    };
    const Case cases[] = {
        {ConnectionType::DataEntry, 15, 0, std::nullopt, QStringLiteral("Wifi")},
        {ConnectionType::DataEntry, 15, 0, QStringLiteral("X"), QStringLiteral("Wifi")},
        {ConnectionType::DataEntry, 0, 0, QStringLiteral("X"), QStringLiteral("X")},
        {ConnectionType::DataEntry, 0, 0, QString(""), QStringLiteral("Default")},
        {ConnectionType::DataEntry, 28, 0, std::nullopt, QStringLiteral("Default")},
        {ConnectionType::DataEntry, 27, 0, std::nullopt, QStringLiteral("DomainRegistrar")},
        {ConnectionType::DataEntry, -1, 0, QStringLiteral("Y"), QStringLiteral("Y")},
        {ConnectionType::Credential, 0, 2, std::nullopt, QStringLiteral("LastPass")},
        {ConnectionType::Credential, 0, 500, QString(""), QStringLiteral("Default")},
        {ConnectionType::Credential, 15, 0, QStringLiteral("Z"), QStringLiteral("Z")},
        {ConnectionType::RDPConfigured, 15, 2, QString(""), QString("")},
        {ConnectionType::RDPConfigured, 0, 0, std::nullopt, std::nullopt},
        {ConnectionType::WebBrowser, 0, 0, QStringLiteral("Chrome"), QStringLiteral("Chrome")},
    };
    for (const auto& c : cases) {
        const OstrelEntryTemplateModel model{
            .connectionType = c.type, .subType = c.subType, .dataEntryType = c.dataEntryType, .credentialType = c.credentialType};
        EXPECT_EQ(model.effectiveSubType(), c.expected)
            << int(c.type) << " " << c.dataEntryType << " " << c.credentialType;
    }
}

TEST(SmallServerRecords, APageIsTheLastWhenItsNumberReachesTheCount)
{
    struct Case {
        std::optional<qint64> total, current;
        bool last;
    };
    const Case cases[] = {
        {3, 1, false}, {3, 3, true}, {3, 4, true}, {std::nullopt, std::nullopt, true},
        {2, std::nullopt, false}, {std::nullopt, 1, true}, {0, 0, true},
    };
    for (const auto& c : cases) {
        OstrelPagedResult page;
        page.totalPage = c.total;
        page.currentPage = c.current;
        EXPECT_EQ(page.isLastPage(), c.last) << c.total.value_or(-1) << "/" << c.current.value_or(-1);
    }
}
