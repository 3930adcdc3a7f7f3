#include "models/Connection.h"
#include "../RecordTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace models;

namespace {

// The properties the entry search compares, in their order: every text, number, date,
// list of texts and the untyped "Tag" of the record itself, less the five that hold
// secrets (clearTextPassword, clearTextPrivateKeyData, hostPassword, oldPassword,
// vpnSafePassword).
const std::vector<std::string> kSearched = {
        "typingDelay", "confluenceDocumentationUrl", "documentationTitle", "alternateShell", "commandLine",
        "commandLineWorkingDirectory", "rdpFileName", "rdpScreenHeight", "rdpScreenWidth", "shellWorkingDirectory",
        "url", "webBrowserUrl", "webBrowserUrlMain", "attachmentCountLabel", "connectionMasterSubType",
        "customerNumber", "details", "expirationText", "handbookCountLabel", "hostIP", "ipAddressLabel",
        "isVirtualMachineLabel", "modelInformation", "nameToString", "originalId", "osLabel", "overrideModeLabel",
        "parameter", "parentGroupName", "passwordAgoLabel", "portLabel", "remoteAppName",
        "serializedConnectionForVariables", "serialNumberLabel", "serverFeatureRoleLabel", "statusText",
        "templateSourceText", "todoOpenCountLabel", "alternateHostList", "alternateHosts", "alternateHostsResolved",
        "appVersion", "automaticallyCloseInterval", "childrenCount", "color", "connectionStringConnectionID",
        "connectionSubType", "createdBy", "creationDateTime", "creationDateTimeString", "creationSource",
        "credentialConnectionGroup", "credentialConnectionID", "credentialConnectionSavedPath",
        "credentialDynamicDescription", "credentialDynamicValue", "credentialPrivateVaultSearchString",
        "credentialRepositoryID", "credentialSocialLoginWebsiteConnectionID", "customDnsServer", "customImageID",
        "customPort", "customStatus", "cyberarkPreferredComponent", "data", "dataFileName", "dataSourceID",
        "description", "descriptionRtf", "descriptionUrl", "documentLinkConnectionID", "documentSize",
        "dynamicPort", "expirationNotificationDelayValue", "favoritePath", "foreColor", "group",
        "groupCredentialPrompt", "groupMain", "groups", "groupTab", "host", "hostConnectionID",
        "hostConnectionSavedPath", "hostDomain", "hostDomainValue", "hostExtended", "hostFull",
        "hostNetworkInterfaceMac", "hostPort", "hostUrl", "hostUrlMain", "hostUserName", "hostUserNameValue",
        "hostWithPort", "iconCacheDomain", "id", "idString", "imageMD5", "imageName", "importSource", "instanceID",
        "linkedHostCredentialsHostConnectionID", "linkedHostCredentialsHostCredentialConnectionID", "name",
        "offlineOriginalData", "pamCredentialID", "pamCredentialName", "pamCredentialVaultID", "parentID",
        "personalConnectionID", "pingConnectionScanPort", "privateKeyConnectionID", "privateKeyDynamicDescription",
        "privateKeyDynamicValue", "privateKeyRepositoryID", "privateKeySearchString", "repositoryID",
        "sortPriority", "status", "statusLockedBy", "statusMessage", "subMode", "switchDataSourceID",
        "switchDataSourceName", "switchRepositoryFolder", "switchRepositoryID", "switchRepositoryName",
        "syncedDestination", "synchronizedItemID", "tabTitle", "tag", "templateName", "templateSearchPath",
        "templateSourceID", "updateDateTime", "updateDateTimeString", "updatedBy", "userVaultMigrationID",
        "wakeOnLANBroadcastIPAddress", "wakeOnLANPort", "webView2RunningCachePath", "webView2RunningProfileName",
        "vncOptions", "vncUrl", "vpnDomain", "vpnName", "vpnUserName",
};

} // namespace

TEST(ConnectionSubRecords, FullFixtureRoundTripsByteForByte)
{
    const std::string text = fixtureText("connection-subrecords.json");
    ASSERT_FALSE(text.empty());
    const Connection c = Connection::fromJson(Json::parse(text));
    EXPECT_EQ(c.toJson().dump(2) + "\n", text);
    EXPECT_EQ(Connection::fromJson(c.toJson()), c);
    const auto copy = c.clone();
    EXPECT_TRUE(*copy == c);

    // The slots hold typed records.
    ASSERT_NE(c.security(), nullptr);
    ASSERT_NE(c.security()->permissions(), nullptr);
    ASSERT_NE(c.internal(), nullptr);
    ASSERT_NE(c.internal()->override(), nullptr);
    EXPECT_TRUE(c.internal()->override()->audioQualityMode().has_value());
    ASSERT_NE(c.hostOTP(), nullptr);
    EXPECT_NE(c.hostOTP()->recoveryCodes(), nullptr);
    for (const char* key : {"Internal", "AddOn", "Agent", "Alternate", "Customer", "CustomImage", "Events",
                            "GroupDetails", "HostDetails", "HostListDetails", "Varnex", "MetaInformation", "OTP",
                            "PlayList", "Recording", "Root", "RunAsConnection", "Security", "Shortcut",
                            "SmartFolder", "Template", "HostOTP"}) {
        const FieldValue* v = c.fieldValue(key);
        ASSERT_NE(v, nullptr) << key;
        EXPECT_TRUE(std::holds_alternative<RecordBox>(*v)) << key;
    }
}

TEST(ConnectionSubRecords, BadValueInASubRecordMakesTheEntryUnreadable)
{
    const Json stored = Json::parse(R"({"Name": "n", "OTP": {"CodeSize": 2}})");
    const auto outcome = ReadOutcome<Connection>::read(stored);
    ASSERT_FALSE(outcome.isReadable());
    EXPECT_EQ(outcome.error()->key(), "OTP.CodeSize");
    EXPECT_EQ(outcome.error()->message(), QStringLiteral("`2` is not one of the supported values: 0, 1"));
    EXPECT_EQ(outcome.toJson(), stored);
}

// Sets one field at a time and searches for what its text form holds: exactly the
// listed properties are found, secrets and sub-records never.
TEST(ConnectionSearch, SearchesExactlyTheListedPropertiesAndNoSecret)
{
    const RecordType& type = Connection::staticType();
    const std::set<std::string> expected(kSearched.begin(), kSearched.end());
    std::vector<std::string> found;
    for (quint16 index : type.writeOrder()) {
        const FieldDef& f = type.field(index);
        Connection c;
        QString search = QStringLiteral("xqzv");
        switch (f.kind) {
        case FieldKind::Text:
            c.setFieldValueAt(index, QStringLiteral("AxqzvB"));
            break;
        case FieldKind::Int:
            c.setFieldValueAt(index, qint64(987654321));
            search = QStringLiteral("76543");
            break;
        case FieldKind::Real:
            c.setFieldValueAt(index, 5.0);
            search = QStringLiteral("5.0");
            break;
        case FieldKind::DateTime:
            c.setFieldValueAt(index, DateTime(2031, 7, 9, 8, 30));
            search = QStringLiteral("2031-07");
            break;
        case FieldKind::TextList:
            c.setFieldValueAt(index, TextList{QStringLiteral("a"), QStringLiteral("xqzv")});
            break;
        case FieldKind::Any:
        case FieldKind::RawList:
            c.setFieldValueAt(index, Json::array({"xqzv"}));
            break;
        case FieldKind::RawRecord:
            c.setFieldValueAt(index, Json::object({{"Name", "xqzv"}}));
            break;
        case FieldKind::Bool:
            c.setFieldValueAt(index, true);
            search = QStringLiteral("true");
            break;
        case FieldKind::Enum:
            c.setFieldValueAt(index, f.enumType().members().back().code);
            search = QString::number(f.enumType().members().back().code);
            break;
        case FieldKind::EnumList:
            c.setFieldValueAt(index, Json::array({f.enumType().members().back().code}));
            search = QString::number(f.enumType().members().back().code);
            break;
        case FieldKind::Record: {
            // A sub-record whose texts all hold the probe.
            auto sub = f.recordType().create();
            for (quint16 i : sub->recordType().writeOrder())
                if (sub->recordType().field(i).kind == FieldKind::Text)
                    sub->setFieldValueAt(i, QStringLiteral("xqzv"));
            c.setFieldValueAt(index, RecordBox(std::move(sub)));
            break;
        }
        case FieldKind::RecordList:
        case FieldKind::RawRecordList:
            continue;
        }
        if (c.searchInProperties(search))
            found.push_back(f.name);
    }
    EXPECT_EQ(found, kSearched);
}

TEST(ConnectionSearch, CaseDiacriticsAndSecrets)
{
    Connection c;
    c.setDescription(QStringLiteral("Café for the admin team"));
    EXPECT_TRUE(c.searchInProperties(QStringLiteral("ADMIN")));
    EXPECT_TRUE(c.searchInProperties(QStringLiteral("cafe")));
    EXPECT_TRUE(c.searchInProperties(QStringLiteral("café")));
    EXPECT_TRUE(c.searchInProperties(QString()));
    EXPECT_FALSE(Connection().searchInProperties(QString()));

    Connection secret;
    secret.setClearTextPassword(QStringLiteral("hunter2"));
    secret.setVpnSafePassword(QStringLiteral(R"({"Data":"aGVsbG8=","Type":1})"));
    secret.setHostPort(443);
    EXPECT_FALSE(secret.searchInProperties(QStringLiteral("hunter2")));
    EXPECT_FALSE(secret.searchInProperties(QStringLiteral("data")));
    EXPECT_TRUE(secret.searchInProperties(QStringLiteral("44")));

    Connection nested;
    RunAsConnection runAs;
    runAs.setUserName(QStringLiteral("operator7"));
    nested.setRunAsConnection(runAs);
    EXPECT_FALSE(nested.searchInProperties(QStringLiteral("operator7")));
}
