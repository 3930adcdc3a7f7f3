#include "models/connection/FavoriteItemPayload.h"
#include "models/connection/MRUConnection.h"
#include "models/ostrel/AccessRequestEntity.h"
#include "models/ostrel/AccessRequestLinkedConnection.h"
#include "models/ostrel/AttachmentFilter.h"
#include "models/ostrel/AttachmentHistoryActionResult.h"
#include "models/ostrel/BaseConnectionInfo.h"
#include "models/ostrel/BasePamEntry.h"
#include "models/ostrel/CheckOutParameters.h"
#include "models/ostrel/ConnectionAttachmentContent.h"
#include "models/ostrel/ConnectionInfoEntity.h"
#include "models/ostrel/ConnectionLogEntity.h"
#include "models/ostrel/DeletedEntriesLogItem.h"
#include "models/ostrel/ExpiringFilter.h"
#include "models/ostrel/ExpiringPartialConnectionsSummary.h"
#include "models/ostrel/GeneratedPassword.h"
#include "models/ostrel/MultiVaultSearchItemData.h"
#include "models/ostrel/OstrelCertificateInfo.h"
#include "models/ostrel/OstrelConnectionLogEntity.h"
#include "models/ostrel/OstrelNextAction.h"
#include "models/ostrel/OstrelOtpCombineInfo.h"
#include "models/ostrel/OstrelPamAdCheckoutJitElevationSettings.h"
#include "models/ostrel/OstrelPamAzureAdCheckoutJitElevationSettings.h"
#include "models/ostrel/OstrelPamCheckoutExtension.h"
#include "models/ostrel/OstrelPamCheckoutSummary.h"
#include "models/ostrel/OstrelPamConfigurationEntity.h"
#include "models/ostrel/OstrelPamUserSummary.h"
#include "models/ostrel/OstrelPasswordListItem.h"
#include "models/ostrel/PamCheckoutPolicy.h"
#include "models/ostrel/PamCredentialEntry.h"
#include "models/ostrel/PamDefaultJitElevationSettings.h"
#include "models/ostrel/PartialConnectionData.h"
#include "models/ostrel/ProviderViewModel.h"
#include "models/ostrel/QUELLINAttachmentHistoryEntity.h"
#include "models/ostrel/SearchEngineParameters.h"
#include "models/ostrel/StatusParameter.h"
#include "models/ostrel/TransferEntriesToRepositoryParameters.h"
#include "../JsonKeys.h"
#include "../RecordTestSupport.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

int countOf(const Json& object, const Json& value)
{
    int n = 0;
    for (const auto& [key, held] : object.items())
        n += held == value;
    return n;
}

} // namespace

// The form each record is written in when read from {} (or, for the records only the
// client builds, as built): every key in table order, with the defaults of its table.
TEST(ServerEntryRecordForms, EachRecordWritesItsKeysWithTheirDefaults)
{
    struct Case {
        const char* name;
        Json written;
        size_t keys;
        const char* first;
        const char* last;
        int emptyTexts;
    };
    const auto read = [](const RecordType& type) { return Record::readNew(type, Json::object())->toJson(); };
    const Case cases[] = {
        {"PamCredentialEntry", read(PamCredentialEntry::staticType()), 37, "pamConnectionType", "isJitProvisioningAccount", 0},
        {"OstrelPamConfigurationEntity", read(OstrelPamConfigurationEntity::staticType()), 13,
         "pamAllowCheckoutOwnerAsApprover", "pamVaultSecurityRoleOverride", 0},
        {"ProviderViewModel", read(ProviderViewModel::staticType()), 18, "id", "subProvidersCount", 0},
        {"OstrelPamCheckoutExtension", read(OstrelPamCheckoutExtension::staticType()), 19, "approverID", "ticketNumber", 6},
        {"OstrelPamCheckoutSummary", read(OstrelPamCheckoutSummary::staticType()), 6, "jitElevationSettings", "requester", 0},
        {"OstrelPamUserSummary", read(OstrelPamUserSummary::staticType()), 4, "id", "username", 0},
        {"OstrelPamAdCheckoutJitElevationSettings", read(OstrelPamAdCheckoutJitElevationSettings::staticType()), 3,
         "credentialType", "groupsRequested", 0},
        {"OstrelPamAzureAdCheckoutJitElevationSettings", newRecord<OstrelPamAzureAdCheckoutJitElevationSettings>().toJson(), 2,
         "credentialType", "groupsRequested", 0},
        {"AccessRequestEntity", read(AccessRequestEntity::staticType()), 49, "authorizationDate", "statusText", 30},
        {"AccessRequestLinkedConnection", read(AccessRequestLinkedConnection::staticType()), 8, "id", "isParentConnection", 0},
        {"ConnectionLogEntity", read(server::ConnectionLogEntity::staticType()), 23, "customImageId", "version", 0},
        {"OstrelConnectionLogEntity", OstrelConnectionLogEntity::fromGateway("e", "g", "s").toJson(), 63, "canModify", "version", 28},
        {"DeletedEntriesLogItem", read(DeletedEntriesLogItem::staticType()), 12, "action", "vaultId", 0},
        {"QUELLINAttachmentHistoryEntity", read(QUELLINAttachmentHistoryEntity::staticType()), 7, "attachmentID", "username", 5},
        {"ConnectionInfoEntity", read(ConnectionInfoEntity::staticType()), 19, "splittedGroupMain", "version", 9},
        {"OstrelPasswordListItem", read(OstrelPasswordListItem::staticType()), 25, "customProperties", "user", 14},
        {"OstrelNextAction", read(OstrelNextAction::staticType()), 8, "message", "approverList", 0},
        {"GeneratedPassword", read(GeneratedPassword::staticType()), 3, "password", "strength", 2},
        {"PartialConnectionData", read(PartialConnectionData::staticType()), 4, "passwords", "username", 2},
        {"PamCheckoutPolicy", read(server::PamCheckoutPolicy::staticType()), 16, "id", "isExtensionAllowed", 0},
        {"CheckOutParameters", CheckOutParameters().toJson(), 3, "comment", "expirationDate", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.written.size(), c.keys);
        EXPECT_EQ(keysOf(c.written).front(), c.first);
        EXPECT_EQ(keysOf(c.written).back(), c.last);
        EXPECT_EQ(countOf(c.written, ""), c.emptyTexts);
    }
}

TEST(ServerEntryRecordForms, DefaultsOfThePrivilegedAccessRecords)
{
    const Json account = PamCredentialEntry::fromJson(Json::object()).toJson();
    EXPECT_EQ(account["scheduleFrequency"], 7);
    EXPECT_EQ(account["scheduleFrequencyUnit"], 3);
    EXPECT_EQ(account["pamConnectionType"], 0);
    EXPECT_TRUE(account["dependantComputers"].is_null());
    EXPECT_TRUE(account["propagationScriptConfigIds"].is_null());
    EXPECT_EQ(keysOf(account)[10], "scheduleFrequencyUnit"); // the base's keys come first
    // Built in code, the lists are empty instead.
    const Json built = newRecord<PamCredentialEntry>().toJson();
    EXPECT_EQ(built["dependantComputers"], Json::array());
    EXPECT_EQ(built["propagationScriptConfigIds"], Json::array());
    EXPECT_EQ(newRecord<BasePamEntry>().toJson().size(), 11u);

    EXPECT_EQ(OstrelPamConfigurationEntity::fromJson(Json::object()).toJson().dump(),
              R"({"pamAllowCheckoutOwnerAsApprover":1,"pamAllowVaultAccessRequests":0,)"
              R"("pamDefaultAccessRight":{"allowedUsersAndRoles":[],"permission":0,"resolutionMode":0},)"
              R"("pamDefaultCheckoutApprovalMode":1,"pamDefaultCheckoutReasonMode":1,"pamDefaultCheckoutTicketNumberMode":1,)"
              R"("pamDefaultCheckoutTime":240,"pamDefaultMaxCheckoutTime":0,"pamHeartbeatScheduleXMinutes":360,)"
              R"("pamIncludeAdminAsApprovers":1,"pamIncludeManagersAsApprovers":1,"pamVaultPermissions":[],)"
              R"("pamVaultSecurityRoleOverride":0})");
    EXPECT_EQ(ProviderViewModel::fromJson(Json::object()).type(), PamConnectionType::Unknown);
    EXPECT_EQ(OstrelCertificateInfo::fromJson(Json::object()).toJson().dump(), R"({"certificate":null,"passphrase":null})");
    EXPECT_EQ(OstrelOtpCombineInfo::fromJson(Json::object()).toJson().dump(), R"({"combineMode":null,"combineString":null})");

    // An extension: the token key only while a token is held.
    auto extension = OstrelPamCheckoutExtension::fromJson(Json::object());
    EXPECT_FALSE(extension.toJson().contains("mfaToken"));
    EXPECT_EQ(extension.isMfaValidated(), false);
    EXPECT_EQ(extension.approverMessage(), QString(""));
    extension.setMfaToken(QStringLiteral("token"));
    const Json withToken = extension.toJson();
    ASSERT_EQ(withToken.size(), 20u);
    EXPECT_EQ(keysOf(withToken)[8], "mfaToken");

    EXPECT_EQ(OstrelPamAdCheckoutJitElevationSettings::fromJson(Json::object()).toJson().dump(),
              R"({"credentialType":3,"dynamicGroupSid":null,"groupsRequested":[]})");
    const auto azure = OstrelPamAzureAdCheckoutJitElevationSettings::make({PamAzureAdGroup::make("g", "s-1")});
    EXPECT_EQ(azure.toJson().dump(), R"({"credentialType":8,"groupsRequested":[{"name":"g","sid":"s-1"}]})");
    EXPECT_EQ(PamAdDomainGroup::make("n", "s").toJson().dump(),
              R"({"distinguishedName":"","domainName":"","name":"n","sid":"s"})");
}

TEST(ServerEntryRecordForms, DefaultsOfRequestsLogsAndBodies)
{
    const Json request = AccessRequestEntity::fromJson(Json::object()).toJson();
    EXPECT_EQ(request["connectionType"], 0);
    EXPECT_EQ(request["status"], 0);
    EXPECT_EQ(request["locked"], false);
    EXPECT_EQ(request["requestedAction"], 0);
    EXPECT_EQ(request["requestedDuration"], 0);
    EXPECT_EQ(request["resolvedAction"], 0);
    EXPECT_TRUE(request["authorizedAction"].is_null());
    EXPECT_TRUE(request["permissionSet"].is_null());
    EXPECT_EQ(countOf(request, nullptr), 13);

    // The gateway log: every text the producer sets is "", the rest null.
    const Json gateway = OstrelConnectionLogEntity::fromGateway("entry-1", "gw-1", "session-1").toJson();
    EXPECT_EQ(gateway["messageType"], 4);
    EXPECT_EQ(gateway["duration"], 0);
    EXPECT_EQ(gateway["id"], "session-1");
    EXPECT_EQ(gateway["quenduvarGatewaySessionId"], "session-1");
    EXPECT_EQ(gateway["quenduvarGatewayId"], "gw-1");
    EXPECT_EQ(gateway["connectionID"], "entry-1");
    EXPECT_EQ(gateway["canModify"], false);
    EXPECT_EQ(gateway["isPrivate"], false);
    EXPECT_TRUE(gateway["userInfoID"].is_null());
    const auto keys = keysOf(gateway);
    EXPECT_EQ(indexOf(keys, "vault"), indexOf(keys, "hasRecording") + 1);
    EXPECT_EQ(indexOf(keys, "hostName"), indexOf(keys, "vault") + 1);
    EXPECT_EQ(countOf(gateway, nullptr), 27);

    // A history row read from {} has "" texts; one built in code has nothing set.
    EXPECT_EQ(QUELLINAttachmentHistoryEntity::fromJson(Json::object()).toJson().dump(),
              R"({"attachmentID":"","creationDate":null,"filename":"","historyType":"","id":"","modifiedDate":null,"username":""})");
    EXPECT_EQ(QUELLINAttachmentHistoryEntity().fieldsSet(), 0);
    EXPECT_EQ(AttachmentHistoryActionResult::fromJson(Json::object()).toJson().dump(), R"({"attachmentId":"","saveResult":null})");

    EXPECT_EQ(ConnectionInfoEntity::fromJson(Json::object()).toJson().dump(),
              R"({"splittedGroupMain":[],"attachmentCount":0,"attachmentPrivateCount":0,"connectionType":0,)"
              R"("connexionTypeIcon":"","connexionTypeString":"","data":"","group":"","groupMain":"","handbookCount":0,)"
              R"("id":null,"intelligentCacheAction":0,"inventoryReportCount":0,"isPrivate":false,"name":"","parentID":"",)"
              R"("repositoryID":"","todoOpenCount":0,"version":""})");
    EXPECT_EQ(AttachmentFilter::forEntry("e-1").toJson().dump(),
              R"({"connectionId":"e-1","officeCacheSync":false,"offlineCacheSync":false,"privateSubType":"","unknownProperties":null})");
    EXPECT_EQ(ExpiringFilter::forVault(QStringLiteral("v-1")).toJson().dump(),
              R"({"connectionSubType":null,"connectionType":null,"includeExpired":true,"includeStatusExpired":true,)"
              R"("numberOfDays":30,"repositoriesId":[],"repositoryId":"v-1"})");
    EXPECT_EQ(ExpiringPartialConnectionsSummary::fromJson(Json::object()).toJson().dump(),
              R"({"expiredEntriesCount":null,"expiringEntriesCount":null,"expiringPartialConnections":null})");
    EXPECT_EQ(server::BaseConnectionInfo::fromJson(Json::object()).toJson().size(), 4u);

    SearchEngineConditionGroup root;
    root.setLogicalOperator(1);
    root.setSimpleCondition(MultiVaultSearchItemData::condition(MultiVaultSearchItemData::Name, "abc", 1));
    const Json search = SearchEngineParameters::forVaults({"v-1", "v-2"}, root).toJson();
    EXPECT_EQ(search.dump(),
              R"({"data":{"logicalOperator":1,"simpleCondition":{"beginDate":null,"boolValue":false,"caseSensitive":false,)"
              R"("customField":0,"customFieldTitle":"","dateFilter":0,"endDate":null,"expirationOptions":null,)"
              R"("expressionLogicalOperator":1,"expressionOption":0,"freeSearch":false,"includeInherited":false,)"
              R"("includePamVaults":false,"searchItemType":12,"value":"abc"},"subConditions":null},"description":null,)"
              R"("exportType":null,"hideDuplicates":null,"includePamVaults":null,"includePrivateVault":true,)"
              R"("includeSystemVault":null,"name":null,"repositoryIDs":["v-1","v-2"],"subConnectionMode":null})");

    TransferEntriesToRepositoryParameters transfer = newRecord<TransferEntriesToRepositoryParameters>();
    transfer.setEntries(RecordList{TransferEntryIdentifier::of("e-1", std::nullopt)});
    transfer.setRepositoryID(QStringLiteral("v-2"));
    EXPECT_EQ(transfer.toJson().dump(), R"({"entries":[{"group":"","id":"e-1"}],"repositoryID":"v-2"})");

    struct StatusCase {
        ConnectionStatusBehavior status;
        QString message;
        const char* written;
    };
    const auto date = DateTime::parse(std::string_view("2025-01-31T00:00:00.000Z"));
    const StatusCase statuses[] = {
        {ConnectionStatusBehavior::Default, "note", R"({"status":0,"message":null,"expirationDate":null})"},
        {ConnectionStatusBehavior::Warning, "", R"({"status":3,"message":null,"expirationDate":null})"},
        {ConnectionStatusBehavior::Warning, "careful", R"({"status":3,"message":"careful","expirationDate":null})"},
        {ConnectionStatusBehavior::Expired, "old", R"({"status":4,"message":"old","expirationDate":"2025-01-31T00:00:00.000Z"})"},
    };
    for (const auto& c : statuses)
        EXPECT_EQ(StatusParameter::make(c.status, c.message, date).toJson().dump(), c.written);

    const Json item = OstrelPasswordListItem::fromJson(Json::object()).toJson();
    EXPECT_EQ(item["otpCodeSize"], 0);
    EXPECT_EQ(item["otpHashAlgorithm"], 0);
    EXPECT_EQ(item["otpTimeStep"], 30);
    EXPECT_EQ(item["roles"], Json::array());
    EXPECT_EQ(item["customProperties"], Json::array());
    EXPECT_EQ(item["otpRecoveryCodes"], Json::array());
    EXPECT_TRUE(item["unknownProperties"].is_null());
    EXPECT_TRUE(item["expirationDateTime"].is_null());
    EXPECT_EQ(GeneratedPassword::fromJson(Json::parse(R"({"password": "pw"})")).toJson().dump(),
              R"({"password":"pw","phonetic":"","strength":0})");
    const auto data = PartialConnectionData::fromJson(Json::parse(R"({"username": "alice"})"));
    EXPECT_EQ(data.toJson().dump(), R"({"passwords":null,"passwordItem":null,"userName":"","username":"alice"})");
    EXPECT_EQ(data.effectiveUserName(), "alice");
}

// Reads that the tables decide: truncation, codes, nulls in lists, lenient and strict kinds.
TEST(ServerEntryRecordForms, ReadsCheckKindsAndCodes)
{
    struct Case {
        const RecordType& type;
        const char* json;
        const char* key; // the key whose written value is checked, or null for a failure
        const char* expected; // the written value, or the start of the error
    };
    const Case cases[] = {
        {PamCredentialEntry::staticType(), R"({"otpSourceMode": 3})", nullptr, "otpSourceMode: `3` is not one of the supported values"},
        {PamCredentialEntry::staticType(), R"({"otpSourceMode": 4})", "otpSourceMode", "4"},
        {PamCredentialEntry::staticType(), R"({"dependantComputers": [null]})", "dependantComputers", "[null]"},
        {PamCredentialEntry::staticType(), R"({"scheduleAtDateTime": "x"})", nullptr, "scheduleAtDateTime: Invalid date format"},
        {PamCredentialEntry::staticType(), R"({"domain": 5})", nullptr, "domain: expected a text or null"},
        {ProviderViewModel::staticType(), R"({"domainList": [1]})", nullptr, "domainList[0]: expected a text or null"},
        {ProviderViewModel::staticType(), R"({"domainList": [null]})", nullptr, "domainList[0]: expected a text"},
        {server::PamDefaultJitElevationSettings::staticType(), R"({"defaultExternalGroupIds": null})", "defaultExternalGroupIds", "[]"},
        {AccessRequestEntity::staticType(), R"({"authorizedAction": 2.9})", "authorizedAction", "2"},
        {AccessRequestEntity::staticType(), R"({"requestedDuration": 60.0})", "requestedDuration", "60"},
        {AccessRequestEntity::staticType(), R"({"status": 6})", nullptr, "status: `6` is not one of the supported values"},
        {AccessRequestEntity::staticType(), R"({"authorizedDuration": 5})", nullptr, "authorizedDuration: expected a text or null"},
        {AccessRequestLinkedConnection::staticType(), R"({"customImageBytes": [255, 0.5]})", "customImageBytes", "[255,0]"},
        {AccessRequestLinkedConnection::staticType(), R"({})", "connectionType", "null"},
        {AccessRequestEntity::staticType(), R"({})", "connectionType", "0"},
        {DeletedEntriesLogItem::staticType(), R"({"connectionType": 9999})", "connectionType", "null"},
        {DeletedEntriesLogItem::staticType(), R"({"connectionType": 26, "id": 3.5})", "id", "3"},
        {server::ConnectionLogEntity::staticType(), R"({"messageType": 4.9})", "messageType", "4"},
        {server::ConnectionLogEntity::staticType(), R"({"connectionType": 9999})", "connectionType", "9999"},
        {AttachmentHistoryActionResult::staticType(), R"({"saveResult": 7})", nullptr, "saveResult: `7` is not one of the supported values"},
        {ConnectionAttachmentContent::staticType(), R"({"connectionIds": [null]})", nullptr, "connectionIds[0]: expected a text"},
        {ConnectionAttachmentContent::staticType(), R"({"connectionObjects": [null, {}]})", "connectionObjects",
         R"([null,{"splittedGroupMain":[],"attachmentCount":0,"attachmentPrivateCount":0,"connectionType":0,"connexionTypeIcon":"","connexionTypeString":"","data":"","group":"","groupMain":"","handbookCount":0,"id":null,"intelligentCacheAction":0,"inventoryReportCount":0,"isPrivate":false,"name":"","parentID":"","repositoryID":"","todoOpenCount":0,"version":""}])"},
        {ConnectionInfoEntity::staticType(), R"({"attachmentCount": 2.7})", "attachmentCount", "2"},
        {ConnectionInfoEntity::staticType(), R"({"splittedGroupMain": ["a", null]})", nullptr, "splittedGroupMain[1]: expected a text"},
        {ExpiringPartialConnectionsSummary::staticType(), R"({"expiringPartialConnections": [1]})", nullptr,
         "expiringPartialConnections[0]: expected an object"},
        {server::BaseConnectionInfo::staticType(), R"({"connectionType": 9999})", nullptr, "connectionType: `9999` is not one of"},
        {OstrelPasswordListItem::staticType(), R"({"otpTimeStep": 45.9})", "otpTimeStep", "45"},
        {OstrelPasswordListItem::staticType(), R"({"roles": [1]})", nullptr, "roles[0]: expected a text or null"},
        {OstrelNextAction::staticType(), R"({"nextAction": 13})", nullptr, "nextAction: `13` is not one of the supported values"},
        {OstrelNextAction::staticType(), R"({"nextAction": 12})", "nextAction", "12"},
        {OstrelNextAction::staticType(), R"({"approverList": [null]})", nullptr, "approverList[0]: expected an object"},
        {OstrelPamConfigurationEntity::staticType(), R"({"pamVaultPermissions": [null]})", nullptr, "pamVaultPermissions[0]: expected an object"},
        {OstrelPamCheckoutSummary::staticType(), R"({"approvers": [null]})", nullptr, "approvers[0]: expected an object"},
        {SearchEngineParameters::staticType(), R"({"exportType": "Xlsx", "subConnectionMode": "ExactMatch"})", "exportType", R"("Xlsx")"},
        {SearchEngineParameters::staticType(), R"({"subConnectionMode": 1})", nullptr, "subConnectionMode: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type.name()) + " " + c.json);
        if (c.key) {
            EXPECT_EQ(Record::readNew(c.type, Json::parse(c.json))->toJson().at(c.key).dump(), c.expected);
        } else {
            const std::string error = readError(c.type, c.json);
            EXPECT_EQ(error.substr(0, std::string(c.expected).size()), c.expected) << error;
        }
    }
}

// Records that travel back to the server keep every value, byte for byte.
TEST(ServerEntryRecordForms, FixturesRoundTripToTheSameText)
{
    struct Case {
        const RecordType& type;
        const char* fixture;
    };
    const Case cases[] = {
        {PamCredentialEntry::staticType(), "ostrel-pam-account.json"},
        {OstrelPamCheckoutExtension::staticType(), "ostrel-checkout-extension.json"},
        {AccessRequestEntity::staticType(), "ostrel-access-request.json"},
        {ConnectionAttachmentContent::staticType(), "ostrel-attachment-content.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string text = fixtureText(c.fixture);
        ASSERT_FALSE(text.empty());
        const Json json = Json::parse(text);
        EXPECT_EQ(Record::readNew(c.type, json)->toJson().dump(2), json.dump(2));
    }
}

// The entry summaries of an attachment are written in the form of their own kind.
TEST(ServerEntryRecordForms, AttachmentSummariesAreWrittenByTheirOwnKind)
{
    MRUConnection recent;
    recent.setId(QStringLiteral("e-1"));
    recent.setUrl(QStringLiteral("https://example.com"));
    FavoriteItemPayload favourite;
    favourite.setId(QStringLiteral("e-2"));
    favourite.setIsPrivate(true);
    BaseConnectionInfo plain;
    plain.setId(QStringLiteral("e-3"));

    ConnectionAttachmentContent content;
    content.setBaseConnectionsInfos(RecordList{recent, favourite, plain});
    content.setConnectionObjects(RecordList{ConnectionInfoEntity(), RecordBox(), ConnectionInfoEntity()});
    const Json written = content.toJson();
    const Json& items = written["baseConnectionsInfos"];
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], recent.toJson());
    EXPECT_TRUE(items[0].contains("Url"));
    EXPECT_EQ(items[1], favourite.toJson());
    EXPECT_EQ(items[1]["IsPrivate"], true);
    EXPECT_EQ(items[2], plain.toJson());
    EXPECT_FALSE(items[2].contains("Url") || items[2].contains("IsPrivate"));
    EXPECT_TRUE(written["connectionObjects"][1].is_null());

    ConnectionAttachmentContent empty;
    EXPECT_TRUE(empty.toJson()["baseConnectionsInfos"].is_null());
    empty.setBaseConnectionsInfos(RecordList());
    EXPECT_EQ(empty.toJson()["baseConnectionsInfos"], Json::array());
}
