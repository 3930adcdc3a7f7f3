#include "models/Connection.h"
#include "models/RecordResolver.h"
#include "models/connection/ConnectionLogEntity.h"
#include "models/connection/CustomWidgetFilters.h"
#include "models/connection/DataSourcePermission.h"
#include "models/connection/SharedSetting.h"
#include "models/connection/VarnexEntryPermission.h"
#include "models/connection/VarnexEntryPermissions.h"
#include "models/connection/VaultVariable.h"
#include "models/gateway/QuenduvarGatewayHealth.h"
#include "models/gateway/X509CertificateOSTREL.h"
#include "models/pam/AccountLifecyclePolicy.h"
#include "models/pam/PamCheckInActionInfo.h"
#include "models/pam/PamJitConnection.h"
#include "models/pam/PamJitElevationInfo.h"
#include "models/pam/PamJitGroup.h"
#include "models/pam/PamJitPrivilegeSet.h"
#include "models/pam/PamPasswordResetInfo.h"
#include "models/pam/PamPasswordTemplateInfo.h"
#include "models/pam/PamPrivilegedAccessRiskInfo.h"
#include "models/pam/PamPropagationInfo.h"
#include "models/pam/PamTicket.h"
#include "models/sync/ADSyncField.h"
#include "models/sync/SyncField.h"
#include "../RecordForms.h"
#include "../RecordReads.h"
#include "../TwinTestEntry.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

// The entry the twins resolve against: named "db01", its host "db01.example".
const TwinTestEntry& entry()
{
    static const TwinTestEntry e(QStringLiteral("db01"), [] {
        Connection settings;
        settings.setConnectionType(ConnectionType::Host);
        settings.setHost(QStringLiteral("db01.example"));
        return settings;
    }());
    return e;
}

ResolveContext context()
{
    return ResolveContext{&entry(), false, 0};
}

// The twin's full JSON (nulls included); null when there is no twin.
Json fullTwin(const RecordType& type, const char* json)
{
    const auto record = Record::readNew(type, Json::parse(json));
    const RecordBox twin = RecordResolver::resolveRecord(record.get(), context());
    return twin ? twin->toJson() : Json();
}

bool allNull(const Json& object)
{
    return std::all_of(object.begin(), object.end(), [](const Json& v) { return v.is_null(); });
}

// The start of the error that reading `json` as `type` gives ("no error" when it reads).
std::string errorStart(const RecordType& type, const std::string& json, size_t length)
{
    return readError(type, json).substr(0, length);
}

} // namespace

TEST(PamRecords, EmptyObjectsWriteEveryKeyInTableOrder)
{
    const EmptyForm forms[] = {
        {PamConnection::staticType(), 63, 0, 62, "UnknownProperties", "IsEmpty"},
        {PamPermissions::staticType(), 10, 9, -1, "CanApproveCheckoutRequest", "UnknownProperties"},
        {PamSshKey::staticType(), 4, -1, -1, "KeyId", "SafePrivateKey"},
        {PamExternalGroup::staticType(), 4, -1, -1, "DistinguishedName", "Name"},
        {CertificateInfo::staticType(), 2, -1, -1, "Certificate", "Passphrase"},
        {OstrelPamCredentialOtpSettings::staticType(), 8, -1, -1, "CodeSize", "VaultConnectionId"},
        {PamDefaultJitElevationSettings::staticType(), 1, -1, -1, "DefaultExternalGroupIds", "DefaultExternalGroupIds"},
        {SqlPamCredentialSettingsDto::staticType(), 3, -1, -1, "ConnectionStringProperties", "DatabaseName"},
        {PamCredentialSettingsDto::staticType(), 1, 0, -1, "UnknownProperties", "UnknownProperties"},
        {OSTRELPamDashboardConnection::staticType(), 4, 0, -1, "UnknownProperties", "UseWindowsAuthenticaiton"},
        {PamCheckout::staticType(), 28, 24, -1, "ApproverID", "VaultId"},
        {PamTicket::staticType(), 6, 5, -1, "Code", "UnknownProperties"},
        {PamProviderConnection::staticType(), 40, 0, -1, "UnknownProperties", "Username"},
        {PamScriptConfiguration::staticType(), 7, 0, 6, "UnknownProperties", "IsEmpty"},
        {PamCustomProperty::staticType(), 2, -1, -1, "Key", "Value"},
        {PamJitElevationInfo::staticType(), 10, -1, 9, "AssociatePrivilegeSetsWithEntries", "IsEmpty"},
        {PamJitPrivilegeSet::staticType(), 3, -1, -1, "ConnectionIds", "PrivilegeSetName"},
        {PamJitConnection::staticType(), 2, -1, -1, "Id", "Name"},
        {PamJitGroup::staticType(), 4, -1, -1, "Detail", "Name"},
        {PamCheckoutPolicy::staticType(), 26, -1, -1, "AllowCheckoutExtensions", "TerminateSessionsOnCheckIn"},
        {PamCheckoutPolicyInfo::staticType(), 3, -1, -1, "Policy", "PolicyMode"},
        {AccountLifecyclePolicyInfo::staticType(), 4, -1, 3, "Policy", "IsEmpty"},
        {AccountLifecyclePolicy::staticType(), 12, -1, 11, "CheckInAction", "IsEmpty"},
        {PamPasswordResetInfo::staticType(), 14, -1, 13, "DayOfWeek", "IsEmpty"},
        {PamPasswordTemplateInfo::staticType(), 3, -1, 2, "Mode", "IsEmpty"},
        {PamHeartbeatInfo::staticType(), 5, -1, 4, "ScheduleAtDateTime", "IsEmpty"},
        {PamPropagationInfo::staticType(), 3, -1, 2, "Mode", "IsEmpty"},
        {PamCheckInActionInfo::staticType(), 4, -1, 3, "Actions", "IsEmpty"},
        {PamPrivilegedAccessRiskInfo::staticType(), 5, -1, -1, "ID", "Name"},
        {SyncConnection::staticType(), 147, 0, -1, "UnknownProperties", "VMWareSyncMode"},
        {SyncField::staticType(), 13, -1, -1, "Enabled", "SyncType"},
        {ADSyncField::staticType(), 7, -1, -1, "Enabled", "SupportMatchingField"},
        {ConnectionLogEntity::staticType(), 65, -1, -1, "ActiveTime", "Version"},
        {DataSourcePermission::staticType(), 7, 6, 2, "DataSourcePermissionDefaultValue", "UnknownProperties"},
        {VarnexEntryPermissions::staticType(), 4, 2, 1, "Groups", "Users"},
        {VarnexEntryPermission::staticType(), 23, 12, -1, "AddEntries", "ViewSensitiveHistory"},
        {SharedSetting::staticType(), 3, 1, -1, "Name", "Value"},
        {VaultVariable::staticType(), 4, 2, -1, "Description", "Value"},
        {X509CertificateOSTREL::staticType(), 12, -1, -1, "ExpiresOn", "Version"},
        {CustomWidgetFilters::staticType(), 6, -1, -1, "EntryStatus", "UseRegexForName"},
    };
    for (const EmptyForm& form : forms)
        expectEmptyForm(form);

    EXPECT_EQ(emptyForm(PamSshKey::staticType()),
              (std::vector<std::string>{"KeyId", "PrivateKey", "PublicKey", "SafePrivateKey"}));
    // Case-blind alphabetical order of the synchronizer's keys.
    const auto sync = emptyForm(SyncConnection::staticType());
    EXPECT_EQ(indexOf(sync, "ADFields"), indexOf(sync, "ActiveDirectorySessionName") + 1);
    EXPECT_LT(indexOf(sync, "ScheduledStartHourUtc"), indexOf(sync, "ScheduleEnabled"));
    EXPECT_EQ(indexOf(sync, "VMWareConnectionType"), indexOf(sync, "VMwareApiMode") + 1);
    // The provider keeps its stored order, which is not strictly alphabetical.
    const auto provider = emptyForm(PamProviderConnection::staticType());
    EXPECT_EQ(indexOf(provider, "AWS"), indexOf(provider, "AuthenticationDatabase") + 1);
    EXPECT_EQ(indexOf(provider, "QuenduvarGatewayID"), indexOf(provider, "DatabaseName") + 1);
}

TEST(PamRecords, ReadsTakeTheKeyThenItsLowerFirstSpelling)
{
    const auto pamType = [](const char* json) { return PamConnection::fromJson(Json::parse(json)).pamType(); };
    EXPECT_EQ(pamType(R"({"pamType":3})"), PamConnectionType::DomainUser);
    EXPECT_EQ(pamType(R"({"PamType":null,"pamType":2})"), PamConnectionType::LocalUser);
    EXPECT_EQ(pamType(R"({"PamType":1,"pamType":2})"), PamConnectionType::Standalone);

    EXPECT_NE(PamConnection::fromJson(Json::parse(R"({"aWS":{"A":1}})")).aws(), nullptr);
    EXPECT_EQ(PamConnection::fromJson(Json::parse(R"({"aws":{"A":1}})")).aws(), nullptr);

    // "ID" is found as "ID" or "iD", never as "id"; "Id" as "id".
    EXPECT_EQ(PamCheckout::fromJson(Json::parse(R"({"id":"x"})")).id(), std::nullopt);
    EXPECT_EQ(PamCheckout::fromJson(Json::parse(R"({"iD":"x"})")).id(), QStringLiteral("x"));
    EXPECT_EQ(PamCheckoutPolicy::fromJson(Json::parse(R"({"id":"x"})")).id(), std::nullopt);
    EXPECT_EQ(PamJitConnection::fromJson(Json::parse(R"({"id":"x"})")).id(), QStringLiteral("x"));
    EXPECT_EQ(PamJitConnection::fromJson(Json::parse(R"({"ID":"x"})")).id(), std::nullopt);
    EXPECT_EQ(ConnectionLogEntity::fromJson(Json::parse(R"({"id":"x"})")).id(), std::nullopt);

    // Keys keep their stored spellings.
    EXPECT_EQ(OSTRELPamDashboardConnection::fromJson(Json::parse(R"({"useWindowsAuthenticaiton":true})"))
                  .useWindowsAuthenticaiton(),
              true);
    EXPECT_EQ(OSTRELPamDashboardConnection::fromJson(Json::parse(R"({"UseWindowsAuthentication":true})"))
                  .useWindowsAuthenticaiton(),
              std::nullopt);
    EXPECT_EQ(SyncConnection::fromJson(Json::parse(R"({"LansweeperUseMyAccountSettings":true})"))
                  .lansweeperUseMyAcountSettings(),
              std::nullopt);
    EXPECT_EQ(SyncConnection::fromJson(Json::parse(R"({"aDFields":[]})")).adFields()->size(), 0);
    EXPECT_EQ(SyncConnection::fromJson(Json::parse(R"({"SyncType":null,"syncType":2})")).syncType(),
              SyncConnectionType::CSV);
    EXPECT_EQ(PamDefaultJitElevationSettings::fromJson(
                  Json::parse(R"({"DefaultExternalGroupIds":null,"defaultExternalGroupIds":["g"]})"))
                  .defaultExternalGroupIds(),
              TextList{QStringLiteral("g")});
    EXPECT_EQ(ConnectionLogEntity::fromJson(Json::parse(R"({"Prompt":null,"prompt":"why"})")).prompt(),
              QStringLiteral("why"));
}

TEST(PamRecords, ValuesAreWrittenBackByTheirKinds)
{
    const WrittenValue cases[] = {
        {PamConnection::staticType(), R"({"Status":8})", "Status", 8},
        {PamConnection::staticType(), R"({"EnabledTemplateCommandType":[1,null]})", "EnabledTemplateCommandType",
         Json::parse("[1,null]")},
        {PamConnection::staticType(), R"({"ScheduleFrequency":2.9})", "ScheduleFrequency", 2},
        {PamConnection::staticType(), R"({"LastPasswordUpdate":"2024-01-02T03:04:05Z"})", "LastPasswordUpdate",
         "2024-01-02T03:04:05.000Z"},
        {PamPasswordResetInfo::staticType(), R"({"DaysOfWeek":[1,null,5]})", "DaysOfWeek", Json::parse("[1,null,5]")},
        {PamPasswordResetInfo::staticType(), R"({"EveryX":2.9})", "EveryX", 2},
        {PamCheckInActionInfo::staticType(), R"({"Actions":[2,null]})", "Actions", Json::parse("[2,null]")},
        {PamPropagationInfo::staticType(), R"({"ScriptConfigurationIds":["a",null]})", "ScriptConfigurationIds",
         Json::parse(R"(["a",null])")},
        {PamCheckout::staticType(), R"({"Duration":90.7})", "Duration", 90},
        {PamCheckoutPolicy::staticType(), R"({"CheckoutReasonMode":2.0})", "CheckoutReasonMode", 2},
        {PamJitElevationInfo::staticType(), R"({"delayInSecond":30.9})", "DelayInSecond", 30},
        {OstrelPamCredentialOtpSettings::staticType(), R"({"TimeStep":30.7})", "TimeStep", 30},
        {ConnectionLogEntity::staticType(), R"({"Cost":3})", "Cost", 3.0},
        {ConnectionLogEntity::staticType(), R"({"Duration":-12.9})", "Duration", -12},
        {ConnectionLogEntity::staticType(), R"({"Status":"2","Version":"7"})", "Status", "2"},
        {DataSourcePermission::staticType(), R"({"roles":["a",null]})", "Roles", Json::parse(R"(["a",null])")},
        {X509CertificateOSTREL::staticType(), R"({"Version":3.9})", "Version", 3},
        {SyncConnection::staticType(), R"({"UnknownProperties":[1,"a",{"X":2}]})", "UnknownProperties",
         Json::parse(R"([1,"a",{"X":2}])")},
    };
    for (const WrittenValue& c : cases)
        expectWrittenValue(c);
    EXPECT_EQ(writeRead(ConnectionLogEntity::staticType(), R"({"Cost":3})")["Cost"].dump(), "3.0");
    const Json checkouts = writeRead(PamConnection::staticType(), R"({"Checkouts":[null,{"Reason":"r"}]})")["Checkouts"];
    ASSERT_EQ(checkouts.size(), 2u);
    EXPECT_TRUE(checkouts[0].is_null());
    EXPECT_EQ(checkouts[1].size(), 28u);
    EXPECT_EQ(writeRead(SyncConnection::staticType(), R"({"Fields":[null,{"Enabled":true}]})")["Fields"][1].size(),
              13u);
}

TEST(PamRecords, WrongValuesFailTheRead)
{
    struct Case {
        const RecordType& type;
        const char* json;
        const char* error; // the start of the error
    };
    const Case cases[] = {
        {PamConnection::staticType(), R"({"Status":10})", "Status: `10` is not one of the supported values"},
        {PamConnection::staticType(), R"({"Username":5})", "Username"},
        {PamConnection::staticType(), R"({"LastPasswordUpdate":"yesterday"})", "LastPasswordUpdate"},
        {PamConnection::staticType(), R"({"EnabledTemplateCommandType":[9]})", "EnabledTemplateCommandType"},
        {PamConnection::staticType(), R"({"Checkouts":[{"Status":99}]})", "Checkouts"},
        {PamPasswordResetInfo::staticType(), R"({"DaysOfWeek":[7]})", "DaysOfWeek"},
        {PamCheckInActionInfo::staticType(), R"({"Actions":[3]})", "Actions"},
        {PamPropagationInfo::staticType(), R"({"ScriptConfigurationIds":[1]})", "ScriptConfigurationIds"},
        {PamPrivilegedAccessRiskInfo::staticType(), R"({"Level":"high"})", "Level"},
        {PamCheckoutPolicyInfo::staticType(), R"({"Policy":[]})", "Policy"},
        {PamCheckoutPolicy::staticType(), R"({"CheckoutTime":"90"})", "CheckoutTime"},
        {PamCheckoutPolicy::staticType(), R"({"CheckoutReasonMode":"2"})", "CheckoutReasonMode"},
        {DataSourcePermission::staticType(), R"({"Roles":[1]})", "Roles"},
        {DataSourcePermission::staticType(), R"({"Right":999})", "Right"},
        {VarnexEntryPermissions::staticType(), R"({"Groups":[1]})", "Groups"},
        {ConnectionLogEntity::staticType(), R"({"Status":2})", "Status"},
        {ConnectionLogEntity::staticType(), R"({"CreationDate":""})", "CreationDate"},
        {X509CertificateOSTREL::staticType(), R"({"ExpiresOn":""})", "ExpiresOn"},
        {QuenduvarGatewayHealth::staticType(), R"({"GatewayCertificate":{"ExpiresOn":""}})", "GatewayCertificate"},
        {SyncConnection::staticType(), R"({"SyncType":99})", "SyncType"},
        {SyncConnection::staticType(), R"({"PowerShellTimeout":"30"})", "PowerShellTimeout"},
        {Connection::staticType(), R"({"PAM":{"Status":10}})", "PAM"},
        {Connection::staticType(), R"({"Sync":{"Fields":[5]}})", "Sync"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorStart(c.type, c.json, strlen(c.error)), c.error) << c.type.name() << " " << c.json;
}

TEST(PamRecords, TheCommentPromptRowCarriesItsTwoTexts)
{
    const Json row = ConnectionLogEntity(QString(), QStringLiteral("42")).toJson();
    ASSERT_EQ(row.size(), 65u);
    EXPECT_EQ(row["Prompt"], "");
    EXPECT_EQ(row["TicketNumber"], "42");
    Json rest = row;
    rest.erase("Prompt");
    rest.erase("TicketNumber");
    EXPECT_TRUE(allNull(rest));
}

TEST(PamRecords, ConnectionSlotsHoldTheTypedRecords)
{
    const Connection settings = Connection::fromJson(Json::parse(R"({
        "PAM":{"Username":"svc","Checkouts":[null,{"TicketsSelection":[{"Code":"A"}]}]},
        "PAMProvider":{"Port":3389.0,"JitElevation":{"PrivilegeSets":[{"ConnectionIds":[{"id":"x"}]}]}},
        "PAMScriptConfiguration":{"CustomProperties":[{"Key":"k","Value":"v"}]},
        "OstrelPamDashboard":{"Host":"h"},
        "Sync":{"SyncType":1},
        "Root":{"Permissions":[{"Right":1},null],"Variables":[{"Name":"V"}]},
        "Varnex":{"AggregatedUserPermissions":{"ViewPassword":true}}})"));
    ASSERT_NE(settings.pam(), nullptr);
    EXPECT_EQ(settings.pam()->username(), QStringLiteral("svc"));
    EXPECT_EQ(settings.pam()->checkouts()->size(), 2);
    EXPECT_EQ(settings.pamProvider()->port(), 3389);
    EXPECT_EQ(settings.pamScriptConfiguration()->customProperties()->at(0).as<PamCustomProperty>()->value(),
              QStringLiteral("v"));
    EXPECT_EQ(settings.ostrelPamDashboard()->host(), QStringLiteral("h"));
    EXPECT_EQ(settings.sync()->syncType(), SyncConnectionType::ActiveDirectory);
    EXPECT_EQ(settings.root()->permissions()->size(), 2);
    EXPECT_EQ(settings.root()->variables()->at(0).as<VaultVariable>()->name(), QStringLiteral("V"));
    EXPECT_EQ(settings.varnex()->aggregatedUserPermissions()->viewPassword(), true);
    // Written and read again, the settings give the same text.
    const Json written = settings.toJson();
    EXPECT_EQ(Connection::fromJson(written).toJson(), written);
    EXPECT_EQ(written["PAMProvider"]["JitElevation"]["PrivilegeSets"][0]["ConnectionIds"][0],
              Json::parse(R"({"Id":"x","Name":null})"));
}

TEST(PamRecords, TwinsCarryWhatTheirTablesSay)
{
    // The account: texts resolved, enumerations never carried.
    const Json pam = fullTwin(PamConnection::staticType(),
                              R"({"Username":"svc-$NAME$","PamType":2,"Status":8,"Password":""})");
    EXPECT_EQ(pam["Username"], "svc-db01");
    EXPECT_TRUE(pam["PamType"].is_null());
    EXPECT_TRUE(pam["Status"].is_null());
    EXPECT_TRUE(pam["Password"].is_null());
    // Secrets keep their variables unless the entry lets variables into secrets.
    EXPECT_EQ(fullTwin(PamConnection::staticType(), R"({"SafePassword":"p-$NAME$","Username":"u"})")["SafePassword"],
              "p-$NAME$");

    // Records whose twins carry nothing resolve to nothing, whatever they hold.
    EXPECT_TRUE(fullTwin(PamHeartbeatInfo::staticType(),
                         R"({"ScheduleAtDateTime":"2024-01-02T03:04:05Z","ScheduleFrequency":5,
                             "ScheduleFrequencyUnit":1,"ScheduleMode":1,"IsEmpty":false})")
                    .is_null());
    EXPECT_TRUE(fullTwin(PamPermissions::staticType(), R"({"CanCheckout":true,"CanReadLog":true})").is_null());
    EXPECT_TRUE(fullTwin(SqlPamCredentialSettingsDto::staticType(), R"({"CredentialType":5,"DatabaseName":""})")
                    .is_null());
    // A synchronizer with only flags and enumerations gives no twin.
    EXPECT_TRUE(fullTwin(SyncConnection::staticType(),
                         R"({"SyncType":1,"AutomaticSync":true,"ScheduleIntervalType":1,"BitwardenFolders":["f"]})")
                    .is_null());

    // A policy named "$HOST$" keeps only its name; the wrapper never its mode.
    const Json policy = fullTwin(PamCheckoutPolicyInfo::staticType(),
                                 R"({"PolicyMode":3,"Policy":{"Name":"$HOST$","ID":"p","CheckoutTime":5}})");
    EXPECT_TRUE(policy["PolicyMode"].is_null());
    EXPECT_EQ(withoutNulls(policy["Policy"]), Json::parse(R"({"Name":"db01.example"})"));

    // A lifecycle policy keeps its texts and template; the rest always ends null.
    EXPECT_EQ(withoutNulls(fullTwin(AccountLifecyclePolicy::staticType(),
                                    R"({"Name":"$NAME$","HeartbeatMode":3,"Heartbeat":{"ScheduleFrequency":1},
                                        "PasswordTemplate":{"TemplateID":"t","Mode":1},"IsBuiltIn":true})")),
              Json::parse(R"({"Name":"db01","PasswordTemplate":{"TemplateID":"t"}})"));

    // A synchronizer's mapping items: a null item becomes a twin of 13 nulls.
    const Json sync = fullTwin(SyncConnection::staticType(),
                               R"({"Fields":[null,{"ID":"i","Enabled":true,"FieldOverride":"$NAME$"}],
                                   "NetBoxToken":"tok","SafePassword":"s"})");
    ASSERT_EQ(sync["Fields"].size(), 2u);
    EXPECT_EQ(sync["Fields"][0].size(), 13u);
    EXPECT_TRUE(allNull(sync["Fields"][0]));
    EXPECT_EQ(withoutNulls(sync["Fields"][1]), Json::parse(R"({"FieldOverride":"db01"})"));
    EXPECT_EQ(sync["NetBoxToken"], "tok");
    EXPECT_EQ(sync["SafePassword"], "s");
    EXPECT_TRUE(sync["SyncType"].is_null());

    // The check-out: its seven texts and tickets; identifiers, dates and states never.
    EXPECT_EQ(withoutNulls(fullTwin(PamCheckout::staticType(),
                                    R"({"ID":"c","Status":4,"Reason":"","UserName":"$NAME$","ResolvedPermissions":{
                                        "CanCheckout":true},"TicketsSelection":[null,{"Code":"A","UnknownProperties":[]}]})")),
              Json::parse(R"({"TicketsSelection":[{},{"Code":"A"}],"UserName":"db01"})"));
    // The provider: "Heartbeat" and elevation settings of flags and numbers only end null.
    EXPECT_EQ(withoutNulls(fullTwin(PamProviderConnection::staticType(),
                                    R"({"Username":"$NAME$","Port":22,"Heartbeat":{"ScheduleMode":1},
                                        "JitElevation":{"PrivilegeSetsEnabled":true,"DelayInSecond":3},
                                        "PrivilegedAccessRisks":[null,{"Identifier":"$NAME$","Level":2}],
                                        "CustomProperties":[{"Key":"k","Value":"v"}]})")),
              Json::parse(R"({"CustomProperties":[{"Value":"v"}],"PrivilegedAccessRisks":[{},{"Identifier":"db01"}],
                              "Username":"db01"})"));
    EXPECT_EQ(withoutNulls(fullTwin(PamJitElevationInfo::staticType(),
                                    R"({"PrivilegeSetsEnabled":true,"AuthorizedGroups":[{"DisplayName":"","Name":"g"}],
                                        "PrivilegeSets":[{"GroupExternalIds":["x"],"ConnectionIds":[{"Id":"i","Name":"n"}]}]})")),
              Json::parse(R"({"AuthorizedGroups":[{"Name":"g"}],"PrivilegeSets":[{"ConnectionIds":[{"Name":"n"}]}]})"));
    EXPECT_EQ(withoutNulls(fullTwin(OSTRELPamDashboardConnection::staticType(),
                                    R"({"Host":"$NAME$","UseWindowsAuthenticaiton":true})")),
              Json::parse(R"({"Host":"db01"})"));
}

TEST(PamRecords, PermissionAndVariableTwins)
{
    // Every item of a resolved root's "Permissions" is an all-null record, null items too.
    const Json root = fullTwin(RootConnection::staticType(),
                               R"({"Permissions":[{"Right":1,"Override":2},{"Roles":["r"]},null],
                                   "Variables":[null,{"Name":"N","Value":"$HOST$","UnknownProperties":[1]}]})");
    ASSERT_EQ(root["Permissions"].size(), 3u);
    for (const Json& item : root["Permissions"]) {
        EXPECT_EQ(item.size(), 7u);
        EXPECT_TRUE(allNull(item));
    }
    EXPECT_EQ(withoutNulls(root["Variables"]), Json::parse(R"([{},{"Name":"N","Value":"db01.example"}])"));

    const Json varnex = fullTwin(VarnexConnection::staticType(),
                                 R"({"AggregatedUserPermissions":{"UserOrGroupName":"$HOST$","ViewPassword":true},
                                     "VarnexEntryPermissions":{"Groups":[null,{"UserOrGroupID":"g","AddEntries":true}],
                                                               "IsEmpty":false}})");
    EXPECT_EQ(withoutNulls(varnex["AggregatedUserPermissions"]), Json::parse(R"({"UserOrGroupName":"db01.example"})"));
    EXPECT_EQ(withoutNulls(varnex["VarnexEntryPermissions"]), Json::parse(R"({"Groups":[{},{"UserOrGroupID":"g"}]})"));
    // Without a user or group, the combined permissions give no twin.
    EXPECT_TRUE(fullTwin(VarnexEntryPermission::staticType(), R"({"ViewPassword":true,"RoleId":"r"})").is_null());
}
