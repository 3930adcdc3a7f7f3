#include "models/connection/AddOnConnection.h"
#include "models/connection/AgentConnection.h"
#include "models/connection/AlternateConnection.h"
#include "models/connection/BaseConnectionInfo.h"
#include "models/connection/BaseConnectionOverride.h"
#include "models/connection/ConnectionEvents.h"
#include "models/connection/ConnectionHandbookPage.h"
#include "models/connection/ConnectionMetaInformation.h"
#include "models/connection/ConnectionOTP.h"
#include "models/connection/ConnectionPermission.h"
#include "models/connection/ConnectionPlayList.h"
#include "models/connection/ConnectionPlayListItem.h"
#include "models/connection/CustomImageConnection.h"
#include "models/connection/CustomParameters.h"
#include "models/connection/CustomerConnection.h"
#include "models/connection/GroupConnection.h"
#include "models/connection/HandbookStyleSheet.h"
#include "models/connection/HandbookTemplate.h"
#include "models/connection/HostConnection.h"
#include "models/connection/HostListConnection.h"
#include "models/connection/InternalConnection.h"
#include "models/connection/OTPInfo.h"
#include "models/connection/ParameterData.h"
#include "models/connection/PlayListConnection.h"
#include "models/connection/PortKnock.h"
#include "models/connection/RecordingConnection.h"
#include "models/connection/RootConnection.h"
#include "models/connection/RootMigration.h"
#include "models/connection/RunAsConnection.h"
#include "models/connection/SecurityConnection.h"
#include "models/connection/ShortcutConnection.h"
#include "models/connection/SmartFolderConnection.h"
#include "models/connection/TemplateConnection.h"
#include "models/connection/Uri.h"
#include "models/connection/VarnexConnection.h"

#include "../RecordReads.h"

#include <gtest/gtest.h>

using namespace models;

// An empty object reads into an all-null record that writes every key, null, in the
// table's order: the count, where "UnknownProperties" and "IsEmpty" stand (-1: absent),
// and the first and last keys.
TEST(SubRecordTables, EmptyRecordsWriteTheirKeysInOrder)
{
    const EmptyForm cases[] = {
        {ConnectionEvents::staticType(), 109, 0, 108, "UnknownProperties", "IsEmpty"},
        {PortKnock::staticType(), 4, 3, -1, "Port", "UnknownProperties"},
        {BaseConnectionOverride::staticType(), 169, 146, 55, "AudioQualityMode", "WebBrowserApplication"},
        {ConnectionMetaInformation::staticType(), 175, 0, 174, "UnknownProperties", "IsEmpty"},
        {BaseConnectionInfo::staticType(), 26, 22, -1, "ConnectionType", "WebBrowserUrlMain"},
        {SecurityConnection::staticType(), 34, 0, 33, "UnknownProperties", "IsEmpty"},
        {ConnectionPermission::staticType(), 5, 4, 0, "IsEmpty", "UnknownProperties"},
        {RunAsConnection::staticType(), 13, 0, -1, "UnknownProperties", "UserVaultSearchString"},
        {AlternateConnection::staticType(), 22, 0, 21, "UnknownProperties", "IsEmpty"},
        {RootConnection::staticType(), 29, 0, 26, "UnknownProperties", "HasMigration"},
        {RootMigration::staticType(), 5, 2, 4, "ForbiddenPasswordList", "IsEmpty"},
        {HandbookTemplate::staticType(), 6, 5, -1, "Data", "UnknownProperties"},
        {HandbookStyleSheet::staticType(), 4, 3, -1, "Data", "UnknownProperties"},
        {TemplateConnection::staticType(), 18, 0, 7, "UnknownProperties", "UseInSessionTool"},
        {GroupConnection::staticType(), 19, 0, 18, "UnknownProperties", "IsEmpty"},
        {HostConnection::staticType(), 17, 0, -1, "UnknownProperties", "VPNOpenMode"},
        {HostListConnection::staticType(), 4, 0, -1, "UnknownProperties", "HostListSortPriority"},
        {SmartFolderConnection::staticType(), 7, 0, -1, "UnknownProperties", "TagsToSearch"},
        {ShortcutConnection::staticType(), 7, 0, -1, "UnknownProperties", "UserName"},
        {VarnexConnection::staticType(), 10, 0, 6, "UnknownProperties", "Version"},
        {CustomImageConnection::staticType(), 3, 0, -1, "UnknownProperties", "ImageMD5"},
        {ConnectionOTP::staticType(), 17, 0, -1, "UnknownProperties", "TimeStep"},
        {OTPInfo::staticType(), 10, -1, -1, "Code", "TimeStep"},
        {CustomParameters::staticType(), 51, -1, 50, "ExtraParametersData", "IsEmpty"},
        {ParameterData::staticType(), 10, -1, 9, "DefaultValue", "IsEmpty"},
        {PlayListConnection::staticType(), 3, 0, -1, "UnknownProperties", "DataSourceConnectionSource"},
        {ConnectionPlayList::staticType(), 10, 8, -1, "ConnectionIDs", "WaitTime"},
        {ConnectionPlayListItem::staticType(), 7, 6, -1, "ConnectionID", "UnknownProperties"},
        {RecordingConnection::staticType(), 13, 0, 12, "UnknownProperties", "IsEmpty"},
        {AddOnConnection::staticType(), 10, 0, -1, "UnknownProperties", "UserName"},
        {InternalConnection::staticType(), 7, 0, 2, "UnknownProperties", "HasForbiddenPasswordSection"},
        {AgentConnection::staticType(), 1, 0, -1, "UnknownProperties", "UnknownProperties"},
        {CustomerConnection::staticType(), 1, 0, -1, "UnknownProperties", "UnknownProperties"},
        {Uri::staticType(), 22, -1, -1, "AbsolutePath", "UserInfo"},
        {ConnectionHandbookPage::staticType(), 18, 17, -1, "Changed", "UnknownProperties"},
    };
    for (const auto& c : cases)
        expectEmptyForm(c);
}

TEST(SubRecordTables, KeysThatBreakTheUsualOrderOrSpelling)
{
    const auto override_ = keysOf(BaseConnectionOverride().toJson());
    const int unknownAt = indexOf(override_, "UnknownProperties");
    EXPECT_EQ(override_[size_t(unknownAt - 1)], "ToolUserName");
    EXPECT_EQ(override_[size_t(unknownAt + 1)], "UseOpenConsoleAdminMode");
    // Case-insensitive alphabetical order.
    EXPECT_LT(indexOf(override_, "RedirectDrivesMac"), indexOf(override_, "RedirectedDrives"));
    EXPECT_LT(indexOf(override_, "RedirectedDrives"), indexOf(override_, "RedirectHomeMac"));
    for (const char* key : {"PamCredentialId", "PamCredentialVaultId", "GatewayPamCredentialId", "ToolPamCredentialId",
                            "VPNPamCredentialId", "PrivateKeyOverrideUsername", "Display", "RemoteComputerSound",
                            "ModifiedBy", "ModifiedDateTime", "ModifiedDateTimeString"})
        EXPECT_GE(indexOf(override_, key), 0) << key;

    const auto root = keysOf(RootConnection().toJson());
    EXPECT_EQ(std::vector<std::string>(root.end() - 3, root.end()),
              (std::vector<std::string>{"IsEmpty", "Migration", "HasMigration"}));
    const auto internal = keysOf(InternalConnection().toJson());
    EXPECT_EQ(internal, (std::vector<std::string>{"UnknownProperties", "MRUConnections", "IsEmpty", "Override",
                                                  "ForbiddenPasswordSection", "HasOverride",
                                                  "HasForbiddenPasswordSection"}));
    const auto uri = keysOf(Uri().toJson());
    EXPECT_EQ(std::vector<std::string>(uri.begin(), uri.begin() + 5),
              (std::vector<std::string>{"AbsolutePath", "AbsoluteUri", "LocalPath", "Authority", "HostNameType"}));
    const auto params = keysOf(CustomParameters().toJson());
    EXPECT_EQ(indexOf(params, "Parameter1Value"), 8);
    EXPECT_EQ(indexOf(params, "Parameter2Value"), -1);
    EXPECT_EQ(indexOf(params, "UnknownProperties"), -1);
    EXPECT_EQ(indexOf(keysOf(GroupConnection().toJson()), "IsCredendialOnly"), 11);
}

// How values are found and converted: which spelling of a key is read, numbers
// truncated, lists with null items, untyped values kept, ignored keys.
TEST(SubRecordTables, LookupAndConversionQuirks)
{
    const WrittenValue cases[] = {
        {AlternateConnection::staticType(), R"({"UserName": "a"})", "Username", nullptr},
        {AlternateConnection::staticType(), R"({"username": "b"})", "Username", "b"},
        {RunAsConnection::staticType(), R"({"userName": "c"})", "UserName", "c"},
        {HostConnection::staticType(), R"({"iP": "10.0.0.1"})", "IP", "10.0.0.1"},
        {HostConnection::staticType(), R"({"ip": "10.0.0.1"})", "IP", nullptr},
        {ConnectionHandbookPage::staticType(), R"({"id": "x"})", "ID", nullptr},
        {ConnectionOTP::staticType(), R"({"qRCodeAccountName": "me"})", "QRCodeAccountName", "me"},
        {ConnectionOTP::staticType(), R"({"qrCodeAccountName": "me"})", "QRCodeAccountName", nullptr},
        {GroupConnection::staticType(), R"({"IsCredentialOnly": true})", "IsCredendialOnly", nullptr},
        {SecurityConnection::staticType(), R"({"AllowOffline": 1, "allowOffline": 2})", "AllowOffline", 1},
        {SecurityConnection::staticType(), R"({"AllowOffline": null, "allowOffline": 2})", "AllowOffline", 2},
        {SecurityConnection::staticType(), R"({"PasswordComplexityCustomMinimumLength": 12.7})",
         "PasswordComplexityCustomMinimumLength", 12},
        {SecurityConnection::staticType(), R"({"MultipleCheckoutsMaximumCount": 2.9})",
         "MultipleCheckoutsMaximumCount", 2},
        {SecurityConnection::staticType(), R"({"Permissions": [null, {"Right": 37}]})", "Permissions",
         Json::parse(R"([null, {"IsEmpty": null, "Override": null, "Right": 37, "Roles": null,
                                "UnknownProperties": null}])")},
        {ConnectionEvents::staticType(), R"({"AfterConnectionPause": 2.9})", "AfterConnectionPause", 2},
        {ConnectionEvents::staticType(), R"({"BeforeConnectionPortKnocks": [{"port": 7000, "ProtocolType": 1}, null]})",
         "BeforeConnectionPortKnocks",
         Json::parse(R"([{"Port": 7000, "ProtocolType": 1, "SortPriority": null, "UnknownProperties": null}, null])")},
        {BaseConnectionOverride::staticType(), R"({"CustomHeight": 768.0})", "CustomHeight", 768},
        {BaseConnectionOverride::staticType(), R"({"CustomFieldEntities": [null, {}]})", "CustomFieldEntities",
         Json::parse(R"([null, {"CustomFieldHidden": null, "CustomFieldTitle": null, "CustomFieldType": null,
                                "CustomFieldValue": null, "CustomFieldValueSensitive": null,
                                "SafeCustomFieldValueSensitive": null, "Tag": null, "UnknownProperties": null}])")},
        {BaseConnectionOverride::staticType(), R"({"RedirectedDrives": []})", "RedirectedDrives", Json::array()},
        {BaseConnectionOverride::staticType(), R"({"UnknownProperties": [1, "x"]})", "UnknownProperties",
         Json::parse(R"([1, "x"])")},
        {ConnectionMetaInformation::staticType(), R"({"Cost": 12})", "Cost", 12.0},
        {ConnectionMetaInformation::staticType(), R"({"CPUCoreCount": 3.9})", "CPUCoreCount", 3},
        {ConnectionMetaInformation::staticType(), R"({"Expiration": "2024-05-01T10:00:00Z"})", "Expiration",
         "2024-05-01T10:00:00.000Z"},
        {ConnectionMetaInformation::staticType(), R"({"Expiration": "2024-05-01T10:00:00"})", "Expiration",
         "2024-05-01T10:00:00.000"},
        {ConnectionMetaInformation::staticType(), R"({"PasswordHistory": [null, {"Any": 1, "PasswordAge": 2.9}]})",
         "PasswordHistory",
         Json::parse(R"([null, {"IsRevealed": null, "ItemID": null, "LoggedModifiedBy": null, "ModifiedBy": null,
                               "ModifiedDateTime": null, "ModifiedDateTimeString": null, "Password": null,
                               "PasswordAge": 2, "PasswordAgeDateTime": null, "PasswordAgeDateTimeLocal": null,
                               "PasswordAgeDateTimeString": null, "PasswordAgo": null, "SafePassword": null,
                               "UnknownProperties": null}])")},
        {BaseConnectionInfo::staticType(), R"({"connectionType": 1, "id": "x"})", "ConnectionType", 1},
        {BaseConnectionInfo::staticType(), R"({"Image": {"a": [1, 2]}})", "Image", Json::parse(R"({"a": [1, 2]})")},
        {BaseConnectionInfo::staticType(), R"({"VPNApplication": 18})", "VPNApplication", 18},
        {CustomParameters::staticType(), R"({"ParametersData": [null, {"Label": "L"}]})", "ParametersData",
         Json::parse(R"([null, {"DefaultValue": null, "Description": null, "HelpMessage": null, "IsMandatory": null,
                               "Label": "L", "Tooltip": null, "Type": null, "ValidValues": null,
                               "ValueType": null, "IsEmpty": null}])")},
        {OTPInfo::staticType(), R"({"codeSize": 1, "timeStep": 60.5})", "TimeStep", 60},
        {OTPInfo::staticType(), R"({"codeSize": 1})", "CodeSize", 1},
        {TemplateConnection::staticType(), R"({"ExpirationDays": 30.9})", "ExpirationDays", 30},
        {HostConnection::staticType(), R"({"TemplateIDList": ["a", null]})", "TemplateIDList",
         Json::parse(R"(["a", null])")},
        {AddOnConnection::staticType(), R"({"Port": 443.0, "CompressedProperties": "abc"})", "Port", 443},
        {AddOnConnection::staticType(), R"({"CompressedProperties": "abc"})", "CompressedProperties", "abc"},
        {VarnexConnection::staticType(), R"({"PasswordKey": 12})", "PasswordKey", 12},
        {CustomImageConnection::staticType(), R"({"Image": 12})", "Image", 12},
        {ConnectionPlayList::staticType(), R"({"List": [null]})", "List", Json::parse("[null]")},
        {InternalConnection::staticType(), R"({"HasOverride": true, "Override": null})", "HasOverride", true},
        {InternalConnection::staticType(), R"({"HasOverride": false, "Override": {}})", "HasOverride", false},
        {RootConnection::staticType(), R"({"HasMigration": true, "Migration": null})", "Migration", nullptr},
        {RootConnection::staticType(), R"({"HandbookTemplates": [null, {"SortPriority": 2.9}]})",
         "HandbookTemplates",
         Json::parse(R"([null, {"Data": null, "DocumentationType": null, "ID": null, "Name": null,
                                "SortPriority": 2, "UnknownProperties": null}])")},
    };
    for (const auto& c : cases)
        expectWrittenValue(c);
}

TEST(SubRecordTables, KeysOutsideTheTableAreDropped)
{
    const Json agent = writeRead(AgentConnection::staticType(), R"({"Name": "x", "UnknownProperties": [1]})");
    EXPECT_EQ(agent.dump(), R"({"UnknownProperties":[1]})");
    // The agent and customer records write the same map.
    EXPECT_EQ(writeRead(CustomerConnection::staticType(), R"({"UnknownProperties": [1]})"), agent);
    const Json params =
        writeRead(CustomParameters::staticType(), R"({"Parameter2Value": "v", "UnknownProperties": [1]})");
    EXPECT_FALSE(params.contains("Parameter2Value"));
    EXPECT_FALSE(params.contains("UnknownProperties"));
    EXPECT_EQ(keysOf(writeRead(OTPInfo::staticType(), R"({"UnknownProperties": [1]})")).size(), 10u);
}

TEST(SubRecordTables, BadValuesFailTheWholeReadWithTheExactError)
{
    const ReadFailure cases[] = {
        {BaseConnectionOverride::staticType(), R"({"AudioQualityMode": 4})",
         "AudioQualityMode: `4` is not one of the supported values: 0, 1, 2, 3"},
        {BaseConnectionOverride::staticType(), R"({"ToolCredentialSource": 15})",
         "ToolCredentialSource: `15` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "
         "13, 14"},
        {ConnectionOTP::staticType(), R"({"CodeSize": 2})", "CodeSize: `2` is not one of the supported values: 0, 1"},
        {ConnectionOTP::staticType(), R"({"SourceMode": 18})",
         "SourceMode: `18` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, "
         "16, 17"},
        {ConnectionMetaInformation::staticType(), R"({"ContactType": 9})",
         "ContactType: `9` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7, 8"},
        {SecurityConnection::staticType(), R"({"ConnectionApprovalConfirmationType": 5})",
         "ConnectionApprovalConfirmationType: `5` is not one of the supported values: 0, 1, 2, 3, 4"},
        {SecurityConnection::staticType(), R"({"Permissions": [{"Right": 38}]})",
         "Permissions[0].Right: `38` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "
         "13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37"},
        {HostConnection::staticType(), R"({"DoubleClickAction": 2})",
         "DoubleClickAction: `2` is not one of the supported values: 0, 1"},
        {BaseConnectionInfo::staticType(), R"({"GroupType": 16})",
         "GroupType: `16` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15"},
        {ConnectionPlayListItem::staticType(), R"({"OpenConnectionMode": 36})",
         "OpenConnectionMode: `36` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "
         "13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35"},
        {CustomParameters::staticType(), R"({"Parameter4DataType": 4})",
         "Parameter4DataType: `4` is not one of the supported values: 0, 1, 2, 3"},
        {RootConnection::staticType(), R"({"TagConfigurationMode": 3})",
         "TagConfigurationMode: `3` is not one of the supported values: 0, 1, 2"},
        {InternalConnection::staticType(), R"({"Override": {"Jump": 1}})",
         "Override.Jump: expected an object, found a number"},
        {ConnectionMetaInformation::staticType(), R"({"PasswordHistory": [null, 1]})",
         "PasswordHistory[1]: expected an object, found a number"},
        {ConnectionMetaInformation::staticType(), R"({"UnknownProperties": "x"})",
         "UnknownProperties: expected an array or null, found a text"},
        {ConnectionMetaInformation::staticType(), R"({"Expiration": "01/05/2024"})",
         "Expiration: Invalid date format"},
        {CustomParameters::staticType(), R"({"Parameter3Label": 3})",
         "Parameter3Label: expected a text or null, found a number"},
        {PlayListConnection::staticType(), R"({"ConnectionPlayList": []})",
         "ConnectionPlayList: expected an object, found an array"},
        {Uri::staticType(), R"({"Segments": "a/b"})",
         "Segments: expected an array or null, found a text"},
    };
    for (const auto& c : cases)
        expectReadFailure(c);
}
