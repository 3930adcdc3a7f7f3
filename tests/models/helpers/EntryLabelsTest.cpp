#include "core/Translate.h"
#include "models/ConnectionTypeResolverHelper.h"
#include "models/EntryHelper.h"
#include "models/EntryTypeMigrationHelper.h"
#include "models/OverviewFieldSignatures.h"
#include "models/ostrel/PartialConnectionModel.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

// A localisation holding the given keys (text "T:" + key) for one test.
class WithTexts {
public:
    explicit WithTexts(std::initializer_list<const char*> keys)
    {
        auto bundle = std::make_shared<TranslationBundle>();
        for (const char* key : keys)
            bundle->insert(QString::fromLatin1(key), QStringLiteral("T:") + QString::fromLatin1(key));
        auto l10n = std::make_shared<AppLocalizations>(UiLocale{QStringLiteral("en"), QStringLiteral("US")});
        l10n->loadFromCache(bundle, bundle);
        AppLocalizations::setCurrent(l10n);
    }
    ~WithTexts() { AppLocalizations::setCurrent(nullptr); }
};

Connection settings(const char* json)
{
    return Connection::fromJson(Json::parse(json));
}

DecryptedEntry entry(const char* json, std::optional<qint64> metadataType = std::nullopt)
{
    DecryptedEntry e;
    e.setConnection(settings(json));
    if (metadataType) {
        EntryMetaData metadata;
        metadata.setConnectionType(*metadataType);
        e.setMetadata(metadata);
    }
    return e;
}

} // namespace

TEST(ConnectionTypeResolverHelper, CanonicalKeysAndResourceMaps)
{
    AppLocalizations::setCurrent(nullptr);
    const std::pair<std::optional<ConnectionType>, const char*> cases[] = {
        {std::nullopt, "lblUnknown"},
        {ConnectionType::Undefined, "lblUnknown"},
        {ConnectionType::VNC, "VNC"},
        {ConnectionType::Halmor, "Halmor"},
        {ConnectionType::Host, "lblHost"},
        {ConnectionType::Internal, "lblInternal"},
        {ConnectionType::Ftp, "ConnectionType_Ftp"},
        {ConnectionType::Varnex, "QuenduvarCloud"},
        {ConnectionType::GoogleDrive, "GoogleDrive"}, // no lblGoogleDrive without a localisation
    };
    for (const auto& [type, key] : cases)
        EXPECT_EQ(ConnectionTypeResolverHelper::getCanonicalConnectionTypeKey(type), QString::fromLatin1(key)) << key;
    {
        WithTexts texts({"lblGoogleDrive"});
        EXPECT_EQ(ConnectionTypeResolverHelper::getCanonicalConnectionTypeKey(ConnectionType::GoogleDrive), "lblGoogleDrive");
    }
    EXPECT_EQ(ConnectionTypeResolverHelper::connectionTypeResourceKey(ConnectionType::Group), std::nullopt);
    EXPECT_EQ(ConnectionTypeResolverHelper::connectionTypeResourceKey(ConnectionType::Scp), QStringLiteral("SCP"));
    EXPECT_EQ(ConnectionTypeResolverHelper::connectionTypeResourceKey(ConnectionType::SecureCRT), QStringLiteral("SecureCRT"));
    EXPECT_EQ(ConnectionTypeResolverHelper::dataEntryTypeResourceKey(DataEntryConnectionType::CreditCard), std::nullopt);
    EXPECT_EQ(ConnectionTypeResolverHelper::dataEntryTypeResourceKey(DataEntryConnectionType::Alarm), QStringLiteral("lblAlarmCodes"));
}

TEST(ConnectionTypeResolverHelper, LabelsOfFullSettings)
{
    WithTexts texts({"lblSecureCRT", "lblRDPFilename", "lblDataEntry", "lblDefault"});
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ConnectionType": 9})", "FileZillaWinSCPFTP"},
        {R"({"ConnectionType": 13})", "VMWarePlayerWorkstationVSphere"},
        {R"({"ConnectionType": 67})", "SecureCRT"}, // the resource map wins over the lbl key
        {R"({"ConnectionType": 2})", "lblRDPFilename"},
        {R"({"ConnectionType": 26})", "lblDefault"},
        {R"({"ConnectionType": 26, "Credentials": {"CredentialType": 24}})", "Passportal"},
        {R"({"ConnectionType": 26, "Credentials": {"CredentialType": 7}})", "lblCredentialRedirection"},
        {R"({"ConnectionType": 26, "Credentials": {"CredentialType": 0}})", "lblDefault"},
        {R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": []}})", "lblDataEntry"},
        {R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 3}]}})", "lblAlarmCodes"},
        {R"({"ConnectionType": 20, "VPN": {"Application": 1}})", "CiscoVPN"},
        {R"({"ConnectionType": 30, "Tools": {"ConnectionType": 11}})", "AutoIt"},
        {R"({"ConnectionType": 59, "Sync": {"SyncType": 7}})", "VMware"},
        {R"({})", ""},
    };
    for (const auto& [json, label] : cases)
        EXPECT_EQ(ConnectionTypeResolverHelper::getConnectionTypeLabel(settings(json)), QString::fromLatin1(label)) << json;
}

TEST(ConnectionTypeResolverHelper, LabelsOfServerTreeNodes)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"connectionSubType": "custom"})", "lblUnknown"},
        {R"({"connectionSubType": "Custom", "data": {"providerTemplateName": "My template"}})", "My template"},
        {R"({"connectionSubType": "Custom"})", "lblCustom"},
        {R"({"connectionSubType": "Custom", "data": {"providerTemplateName": 3}})", "lblCustom"},
        {R"({"connectionSubType": "Folder"})", "lblFolder"},
        {R"({})", "lblUnknown"},
    };
    for (const auto& [json, label] : cases) {
        const PartialConnectionModel node = PartialConnectionModel::fromJson(Json::parse(json));
        EXPECT_EQ(ConnectionTypeResolverHelper::getConnectionTypeLabelFromPartialConnection(&node), QString::fromLatin1(label)) << json;
    }
    EXPECT_EQ(ConnectionTypeResolverHelper::getConnectionTypeLabelFromPartialConnection(nullptr), "lblUnknown");
}

TEST(EntryTypeDefinitionHelper, TranslatedTypeNames)
{
    WithTexts texts({"FileZillaWinSCPFTP", "lblVehicleCarTruckVan", "lblHost", "lblSSHKey", "lblUserNamePassword"});
    EXPECT_EQ(EntryTypeDefinitionHelper::translateConnectionType(ConnectionType::Ftp), "T:FileZillaWinSCPFTP");
    EXPECT_EQ(EntryTypeDefinitionHelper::translateConnectionType(ConnectionType::DataEntry, DataEntryConnectionType::Vehicle),
              "T:lblVehicleCarTruckVan");
    EXPECT_EQ(EntryTypeDefinitionHelper::translateConnectionType(ConnectionType::Host), "T:lblHost");
    EXPECT_EQ(EntryTypeDefinitionHelper::translateConnectionType(ConnectionType::Telnet), "Telnet");
    // The data-entry fallback gives the bare member name.
    EXPECT_EQ(EntryTypeDefinitionHelper::translateConnectionType(ConnectionType::DataEntry, DataEntryConnectionType::Wallet),
              "Wallet");
}

TEST(EntryHelper, TelemetryLabels)
{
    const EntryHelper helper;
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 15}]}})", "Wi-Fi"},
        {R"({"ConnectionType": 32, "DataEntry": {}})", "Data Entry"},
        {R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 11}]}})", "Website (Legacy)"},
        {R"({"ConnectionType": 26, "Credentials": {"CredentialType": 0}})", "Credential"},
        {R"({"ConnectionType": 26, "Credentials": {"CredentialType": 39}})", "Password List"},
        {R"({"ConnectionType": 2})", "Unsupported"},
        {R"({"ConnectionType": 20, "VPN": {"Application": 17}})", "Custom VPN (PowerShell)"},
        {R"({"ConnectionType": 20})", "VPN"},
        {R"({"ConnectionType": 95})", "SCP"},
        {R"({"ConnectionType": 25})", "Folder"},
    };
    for (const auto& [json, label] : cases)
        EXPECT_EQ(helper.getEntryTypeLabel(entry(json)), QString::fromLatin1(label)) << json;
    EXPECT_EQ(helper.getEntryTypeLabel(DecryptedEntry()), "Unsupported");
}

TEST(EntryHelper, Subtypes)
{
    WithTexts texts({"lblShortcut", "lblFavorites", "lblFolder", "lblUserNamePassword", "lblSSHKey"});
    EXPECT_EQ(EntryHelper::getSubtype(nullptr), QString());
    const DecryptedEntry shortcut = entry(R"({"ConnectionType": 26, "Credentials": {"CredentialType": 14}})", 42);
    EXPECT_EQ(EntryHelper::getSubtype(&shortcut), "T:lblShortcut");
    const DecryptedEntry key = entry(R"({"ConnectionType": 26, "Credentials": {"CredentialType": 14}})");
    EXPECT_EQ(EntryHelper::getSubtype(&key), "T:lblSSHKey");
    const DecryptedEntry keePass = entry(R"({"ConnectionType": 26, "Credentials": {"CredentialType": 1}})");
    EXPECT_EQ(EntryHelper::getSubtype(&keePass), "T:lblUserNamePassword");
    DecryptedEntry favourites = entry(R"({"ConnectionType": 25})");
    favourites.setIsFavoriteEntry(true);
    EXPECT_EQ(EntryHelper::getSubtype(&favourites), "T:lblFavorites T:lblFolder");
}

TEST(EntryHelper, ExcludedTypes)
{
    const QStringList list = {QStringLiteral("GroupFolder"), QStringLiteral("DataEntrySecureNote"), QStringLiteral("CredDefault")};
    EXPECT_TRUE(EntryHelper::typeIsExcluded(list, ConnectionType::Group));
    EXPECT_FALSE(EntryHelper::typeIsExcluded(list, ConnectionType::Root));
    EXPECT_TRUE(EntryHelper::typeIsExcluded(list, DataEntryConnectionType::SecureNote));
    EXPECT_FALSE(EntryHelper::typeIsExcluded(list, DataEntryConnectionType::CreditCard));
    EXPECT_TRUE(EntryHelper::typeIsExcluded(list, CredentialResolverConnectionType::Default));
    EXPECT_FALSE(EntryHelper::typeIsExcluded(std::nullopt, ConnectionType::Group));
}

TEST(EntryHelper, FavouriteSummaries)
{
    const EntryHelper helper;
    const BaseConnectionInfo blank = helper.BaseConnectionInfoFromFavoritePayload(Connection());
    EXPECT_EQ(blank.connectionType(), ConnectionType::RDPConfigured);
    EXPECT_EQ(blank.repository(), QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(blank.dataEntryType(), DataEntryConnectionType::Default);
    EXPECT_EQ(blank.pamType(), PamConnectionType::Unknown);
    EXPECT_EQ(blank.name(), QString());
    EXPECT_TRUE(blank.webBrowserUrl() == std::nullopt);

    const BaseConnectionInfo full = helper.BaseConnectionInfoFromFavoritePayload(settings(
        R"({"ConnectionType": 32, "ID": "id", "RepositoryID": "r", "Name": "n",
            "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 2}]}, "VPN": {"Application": 2}})"));
    EXPECT_EQ(full.connectionType(), ConnectionType::DataEntry);
    EXPECT_EQ(full.dataEntryType(), DataEntryConnectionType::CreditCard);
    EXPECT_EQ(full.repository(), QStringLiteral("r"));
    EXPECT_EQ(full.vpnApplication(), VPNApplication::SonicWall);

    const PartialConnectionModel node = PartialConnectionModel::fromJson(Json::parse(R"({"id": "n1", "connectionType": 1})"));
    const BaseConnectionInfo pam = helper.PamBaseConnectionInfoFromFavoritePayload(node);
    EXPECT_EQ(pam.id(), QStringLiteral("n1"));
    EXPECT_EQ(pam.groupType(), GroupConnectionType::Folder);
    EXPECT_EQ(pam.name(), QString());
    EXPECT_EQ(pam.parentID(), node.parentId()); // as the node has it
    EXPECT_EQ(pam.repository(), std::nullopt);
}

TEST(EntryHelper, CustomFieldWrappers)
{
    CustomFieldEntityHelper plain{CustomFieldEntity()};
    plain.setCustomFieldValueOrSensitive(QStringLiteral("v"));
    EXPECT_EQ(plain.field().customFieldValue(), QStringLiteral("v"));
    EXPECT_EQ(plain.field().customFieldValueSensitive(), QString());
    CustomFieldEntity hiddenField;
    hiddenField.setCustomFieldHidden(true);
    CustomFieldEntityHelper hidden{hiddenField};
    hidden.setCustomFieldValueOrSensitive(QStringLiteral("s"));
    EXPECT_EQ(hidden.field().customFieldValueSensitive(), QStringLiteral("s"));
    EXPECT_EQ(hidden.field().customFieldValue(), QString());

    const ConnectionMetaInformation meta = ConnectionMetaInformation::fromJson(Json::parse(
        R"({"CustomField1Value": "plain", "CustomField2Hidden": true, "CustomField2ValueSensitive": "s2",
            "CustomField3Hidden": true, "CustomField3ValueSensitive": "s3", "SafeCustomField3ValueSensitive": "stored3"})"));
    const ConnectionMetaInformationHelper wrapper(meta);
    EXPECT_EQ(wrapper.customFieldValue(1), QStringLiteral("plain"));
    EXPECT_EQ(wrapper.customFieldValue(2), QStringLiteral("s2"));
    EXPECT_EQ(wrapper.customFieldValue(3), QStringLiteral("stored3"));
    EXPECT_EQ(wrapper.customFieldValue(4), std::nullopt);
}

TEST(BusinessWebViewChromeHelper, HandsTheStyleScriptToTheView)
{
    struct RecordingView : WebViewScriptPort {
        QStringList scripts;
        void evaluateJavascript(const QString& script) override { scripts.append(script); }
    } view;
    BusinessWebViewChromeHelper::hideAppChrome(view);
    ASSERT_EQ(view.scripts.size(), 1);
    EXPECT_TRUE(view.scripts[0].contains(QStringLiteral("'atelion-hide-app-chrome'")));
    EXPECT_TRUE(view.scripts[0].contains(QStringLiteral(".app-menu-container, .layout-main-header { display: none !important; }")));
    EXPECT_TRUE(view.scripts[0].contains(QStringLiteral("getElementById('atelion-hide-app-chrome')")));
}

TEST(OverviewFieldSignatures, JoinFieldsAndRows)
{
    const QString f(QChar(0x0001));
    const QString r(QChar(0x0000));
    EXPECT_EQ(OverviewFieldSignatures::alarms(nullptr), QString());
    const DecryptedEntry none = entry(R"({"ConnectionType": 32, "DataEntry": {}})");
    EXPECT_EQ(OverviewFieldSignatures::alarms(&none), QString());
    const DecryptedEntry blankRow = entry(R"({"ConnectionType": 32, "DataEntry": {"Alarms": [{}]}})");
    EXPECT_EQ(OverviewFieldSignatures::alarms(&blankRow), "null" + f + "null" + f + "null" + f + "null");
    const DecryptedEntry two = entry(R"({"ConnectionType": 32, "DataEntry": {"Alarms": [
        {"Employee": "e", "EmployeeCode": "c", "SafeAlarmCode": "s", "Note": "n"}, {"Employee": "e2"}],
        "DoorCodes": [{"DoorLocation": "front", "SafeCode": "1"}], "Others": [{"Name": "o", "SafeValue": null}]}})");
    EXPECT_EQ(OverviewFieldSignatures::alarms(&two),
              "e" + f + "c" + f + "s" + f + "n" + r + "e2" + f + "null" + f + "null" + f + "null");
    EXPECT_EQ(OverviewFieldSignatures::doorCodes(&two), "front" + f + "1");
    EXPECT_EQ(OverviewFieldSignatures::others(&two), "o" + f + "null");

    const DecryptedEntry noMeta = entry(R"({"ConnectionType": 26})");
    EXPECT_EQ(OverviewFieldSignatures::customFields(&noMeta), QString());
    const DecryptedEntry emptyMeta = entry(R"({"ConnectionType": 26, "MetaInformation": {}})");
    QStringList tenNulls;
    for (int i = 0; i < 10; ++i)
        tenNulls.append(QStringLiteral("null"));
    EXPECT_EQ(OverviewFieldSignatures::customFields(&emptyMeta), tenNulls.join(r));
    const DecryptedEntry withFields = entry(R"({"ConnectionType": 26, "MetaInformation": {"CustomField1Title": "ignored",
        "CustomFieldEntities": [{"CustomFieldValue": "v", "SafeCustomFieldValueSensitive": "s", "CustomFieldTitle": "t"}]}})");
    EXPECT_EQ(OverviewFieldSignatures::customFields(&withFields), tenNulls.join(r) + r + "v" + r + "s");
}
