#include "models/ostrel/ConnectionStateReportInformation.h"
#include "models/ostrel/OstrelPamCheckout.h"
#include "models/ostrel/OstrelRecordingConnection.h"
#include "models/ostrel/PartialConnectionMetaInformationData.h"
#include "models/ostrel/PartialConnectionModel.h"
#include "models/ostrel/PartialConnectionPermissions.h"
#include "../JsonKeys.h"
#include "../RecordTestSupport.h"

#include <gtest/gtest.h>

using namespace models;

// What an empty map reads into, for the records whose every key has a default or none.
TEST(ServerSubRecords, EmptyMapsReadTheirDefaults)
{
    struct Case {
        const RecordType& type;
        size_t keys;
        const char* written;
    };
    const Case cases[] = {
        {SensitiveItem::staticType(), 2, R"({"hasSensitiveData":false,"sensitiveData":""})"},
        {PartialConnectionMetaInformationData::staticType(), 3,
         R"({"metaInformation":null,"contactPasswordItem":null,"vendorLinkUsername":""})"},
        {OstrelRecordingConnection::staticType(), 7,
         R"({"customFileName":"","customPromptForName":false,"destination":"","directoryMode":0,"fileNameMode":0,"mode":0,"sessionRecordingTarget":0})"},
        {ConnectionStateInformationDetail::staticType(), 11,
         R"({"connectionID":null,"expirationDate":null,"machineName":"","state":0,"unknownProperties":null,"userID":null,"comment":"","creationDate":null,"creationLoggedUserName":"","creationUsername":"","repositoryID":null})"},
        {ConnectionStateReportInformation::staticType(), 17,
         R"({"connectionID":null,"expirationDate":null,"machineName":"","state":0,"unknownProperties":null,"userID":null,"comment":"","creationDate":null,"creationLoggedUserName":"","creationUsername":"","repositoryID":null,"connectionName":null,"imageName":null,"customImageId":null,"imageBytes":null,"connectionType":null,"connectionSubType":null})"},
    };
    for (const auto& c : cases) {
        const Json out = Record::readNew(c.type, Json::object())->toJson();
        EXPECT_EQ(out.size(), c.keys) << c.type.name();
        EXPECT_EQ(out.dump(), c.written) << c.type.name();
    }
    const Json rights = PartialConnectionPermissions::fromJson(Json::object()).toJson();
    ASSERT_EQ(rights.size(), 29u);
    EXPECT_EQ(keysOf(rights).front(), "canView");
    EXPECT_EQ(keysOf(rights).back(), "canEditSessionsRecoding");
    for (const auto& [key, value] : rights.items())
        EXPECT_EQ(value, false) << key;
    EXPECT_EQ(newRecord<PartialConnectionPermissions>().toJson(), rights);
}

TEST(ServerSubRecords, ReadingChecksCodesAndKinds)
{
    struct Case {
        const RecordType& type;
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {OstrelRecordingConnection::staticType(), R"({"mode": 9})",
         "mode: `9` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6"},
        {OstrelRecordingConnection::staticType(), R"({"directoryMode": 3, "sessionRecordingTarget": 4})", "no error"},
        {PartialConnectionMetaInformationData::staticType(), R"({"metaInformation": "x"})",
         "metaInformation: expected an object, found a text"},
        {PartialConnectionMetaInformationData::staticType(), R"({"contactPasswordItem": {"sensitiveData": 5}})",
         "contactPasswordItem.sensitiveData: expected a text or null, found a number"},
        {ConnectionStateInformationDetail::staticType(), R"({"state": 1, "unknownProperties": [1, "a"]})", "no error"},
        {ConnectionStateInformationDetail::staticType(), R"({"unknownProperties": {}})",
         "unknownProperties: expected an array or null, found an object"},
        {ConnectionStateReportInformation::staticType(), R"({"imageBytes": [1, "2"]})",
         "imageBytes[1]: expected a number, found a text"},
        {ConnectionStateReportInformation::staticType(), R"({"connectionType": 3000})",
         "connectionType: `3000` is not one of the supported values"},
    };
    for (const auto& c : cases) {
        const std::string error = readError(c.type, c.json);
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.json;
    }
}

TEST(ServerSubRecords, ConnectionStatesReadAndWriteByTheirOwnKind)
{
    const auto detail = ConnectionStateInformationDetail::fromJson(Json::parse(R"({"state": 1, "userID": "u"})"));
    EXPECT_EQ(detail.state(), ConnectionStateType::LockEdit);
    EXPECT_EQ(detail.machineName(), QString(""));
    EXPECT_EQ(detail.creationDate(), std::nullopt);
    EXPECT_EQ(ConnectionStateInformationDetail::fromJson(Json::object()).state(), ConnectionStateType::CheckOut);

    const auto row = ConnectionStateReportInformation::fromJson(
        Json::parse(R"({"connectionName": "Mail", "imageBytes": [1.0, 2], "connectionType": 1})"));
    EXPECT_EQ(row.imageBytes(), Json::array({1, 2}));
    EXPECT_EQ(row.toJson().at("imageBytes").dump(), "[1,2]");

    // A node's list holds details and report rows alike; each writes its own form.
    PartialConnectionModel node = newRecord<PartialConnectionModel>();
    node.setConnectionStateInformationDetail(RecordList{RecordBox(detail), RecordBox(row)});
    const Json states = node.toJson().at("connectionStateInformationDetail");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].size(), 11u);
    EXPECT_EQ(states[1].size(), 17u);
    EXPECT_EQ(keysOf(states[1])[11], "connectionName");
    EXPECT_EQ(states[1].at("connectionType"), 1);
    // Read back from JSON, every element is a detail.
    const auto back = PartialConnectionModel::fromJson(node.toJson());
    EXPECT_EQ(back.connectionStateInformationDetail()->at(1)->toJson().size(), 11u);

    const auto made = ConnectionStateInformationDetail::make(QStringLiteral("2024-05-01T12:00:00Z"),
                                                             ConnectionStateType::CheckOut, QStringLiteral("u-1"));
    EXPECT_EQ(made.toJson().dump(),
              R"({"connectionID":null,"expirationDate":"2024-05-01T12:00:00Z","machineName":"","state":0,"unknownProperties":null,"userID":"u-1","comment":"","creationDate":null,"creationLoggedUserName":"","creationUsername":"","repositoryID":null})");
}

TEST(ServerSubRecords, MergedRightsGrantWhatEitherSetGrants)
{
    const auto first = PartialConnectionPermissions::fromJson(Json::parse(R"({"canView": true, "canEdit": false})"));
    const auto second = PartialConnectionPermissions::fromJson(Json::parse(R"({"canEdit": true, "canMove": true})"));
    const auto both = PartialConnectionPermissions::merge(&first, &second);
    EXPECT_EQ(both.canView(), true);
    EXPECT_EQ(both.canEdit(), true);
    EXPECT_EQ(both.canMove(), true);
    EXPECT_EQ(both.canDelete(), false);
    EXPECT_EQ(both.toJson().size(), 29u);
    EXPECT_EQ(PartialConnectionPermissions::merge(nullptr, &second).canMove(), true);
    EXPECT_EQ(PartialConnectionPermissions::merge(&first, nullptr).canEdit(), false);
    EXPECT_EQ(PartialConnectionPermissions::merge(nullptr, nullptr).toJson(),
              newRecord<PartialConnectionPermissions>().toJson());
}

TEST(PamCheckout, AnEmptyMapAndANewCheckOutHoldEmptyTextsAndNoToken)
{
    const Json out = OstrelPamCheckout::fromJson(Json::object()).toJson();
    ASSERT_EQ(out.size(), 28u);
    EXPECT_EQ(indexOf(keysOf(out), "mfaToken"), -1);
    for (const char* key : {"approverMessage", "approverName", "credentialImageBytes", "credentialImageName",
                            "credentialName", "reason", "ticketNumber", "userName"})
        EXPECT_EQ(out.at(key), "") << key;
    for (const char* key : {"durationMode", "extensionCount"})
        EXPECT_EQ(out.at(key), 0) << key;
    for (const char* key : {"isMfaValidated", "hasPendingExtension"})
        EXPECT_EQ(out.at(key), false) << key;
    for (const char* key : {"status", "checkoutDateTime", "resolvedPermissions", "jitElevationSettings", "duration"})
        EXPECT_TRUE(out.at(key).is_null()) << key;
    EXPECT_EQ(newRecord<OstrelPamCheckout>().toJson(), out);

    OstrelPamCheckout withToken = newRecord<OstrelPamCheckout>();
    withToken.setMfaToken(QStringLiteral("otp-token"));
    const auto keys = keysOf(withToken.toJson());
    ASSERT_EQ(keys.size(), 29u);
    EXPECT_EQ(indexOf(keys, "mfaToken"), indexOf(keys, "jitElevationSettings") + 1);
    EXPECT_EQ(indexOf(keys, "reason"), indexOf(keys, "mfaToken") + 1);
    EXPECT_EQ(OstrelPamCheckout::fromJson(withToken.toJson()), withToken);
}

TEST(PamCheckout, ReadingTruncatesDurationsAndKeepsTheZoneOfDates)
{
    struct Case {
        const char* json;
        const char* key;
        Json written; // null: the read fails
    };
    const Case cases[] = {
        {R"({"duration": 90.7})", "duration", 90},
        {R"({"checkoutDateTime": "2024-05-01T10:00:00Z"})", "checkoutDateTime", "2024-05-01T10:00:00.000Z"},
        {R"({"checkoutDateTime": "2024-05-01T10:00:00"})", "checkoutDateTime", "2024-05-01T10:00:00.000"},
        {R"({"requestEndTime": "2024-05-01T10:00:00.123456+02:00"})", "requestEndTime", "2024-05-01T08:00:00.123456Z"},
        {R"({"checkoutDateTime": "yesterday"})", "checkoutDateTime", nullptr},
        {R"({"status": 4})", "status", 4},
        {R"({"status": 11})", "status", nullptr},
        {R"({"ticketsSelection": [{"id": 1}, "x"]})", "ticketsSelection", Json::array({{{"id", 1}}, "x"})},
        {R"({"jitElevationSettings": {"groups": ["g"], "accountType": 3}})", "jitElevationSettings",
         Json{{"groups", {"g"}}, {"accountType", 3}}},
    };
    for (const auto& c : cases) {
        if (c.written.is_null()) {
            EXPECT_THROW(OstrelPamCheckout::fromJson(Json::parse(c.json)), RecordReadError) << c.json;
            continue;
        }
        EXPECT_EQ(OstrelPamCheckout::fromJson(Json::parse(c.json)).toJson().at(c.key), c.written) << c.json;
    }
    EXPECT_EQ(OstrelPamCheckout::fromJson(Json::parse(R"({"status": 4})")).status(), PamCheckoutStatus::Active);

    const auto withRights = OstrelPamCheckout::fromJson(Json::parse(R"({"resolvedPermissions": {}})"));
    const auto* rights = withRights.resolvedPermissions();
    ASSERT_TRUE(rights);
    const Json written = rights->toJson();
    ASSERT_EQ(written.size(), 34u);
    EXPECT_TRUE(written.at("canApproveOwnCheckout").is_null());
    int falseRights = 0;
    for (const auto& [key, value] : written.items())
        falseRights += value == false;
    EXPECT_EQ(falseRights, 33);
}

TEST(PamCheckout, TheEffectiveEndIsTheRequestedEndOrTheStartPlusTheDuration)
{
    struct Case {
        const char* json;
        std::optional<std::string> end;
    };
    const Case cases[] = {
        {R"({"requestEndTime": "2024-05-01T12:00:00Z", "checkoutDateTime": "2024-05-01T10:00:00Z", "duration": 5})",
         "2024-05-01T12:00:00.000Z"},
        {R"({"checkoutDateTime": "2024-05-01T23:30:00.000250Z", "duration": 90})", "2024-05-02T01:00:00.000250Z"},
        {R"({"checkoutDateTime": "2024-05-01T10:00:00Z", "duration": 90})", "2024-05-01T11:30:00.000Z"},
        {R"({"checkoutDateTime": "2024-05-01T10:00:00Z", "duration": 0})", std::nullopt},
        {R"({"checkoutDateTime": "2024-05-01T10:00:00Z", "duration": -5})", std::nullopt},
        {R"({"checkoutDateTime": "2024-05-01T10:00:00Z"})", std::nullopt},
        {R"({"duration": 30})", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto end = OstrelPamCheckout::fromJson(Json::parse(c.json)).effectiveEndTime();
        EXPECT_EQ(end ? std::optional<std::string>(end->toIso8601String()) : std::nullopt, c.end) << c.json;
    }
}
