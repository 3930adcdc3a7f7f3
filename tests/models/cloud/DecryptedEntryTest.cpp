#include "models/DecryptedEntry.h"
#include "support/Async.h"

#include <gtest/gtest.h>

#include <set>

using namespace models;

namespace {

DecryptedEntry entryOf(const char* metadata, const char* settings)
{
    DecryptedEntry entry;
    if (metadata)
        entry.setMetadata(EntryMetaData::fromJson(Json::parse(metadata)));
    if (settings)
        entry.setConnection(Connection::fromJson(Json::parse(settings)));
    return entry;
}

} // namespace

TEST(DecryptedEntryKinds, RootFolderAndPrivilegedAccessFollowTheirOrderOfTests)
{
    struct Case {
        const char* metadata;
        const char* settings;
        bool root, folder, pam, session;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, false, false, false},
        {R"({"name": "[Root]"})", R"({"ConnectionType": 1})", true, false, false, true},
        {R"({"name": "[root]"})", nullptr, false, false, false, false},
        {nullptr, R"({"ConnectionType": 92})", true, false, false, false},
        {nullptr, R"({"ConnectionType": 124, "ConnectionSubType": "Group"})", false, true, true, false},
        {R"({"connectionType": 25})", R"({"ConnectionType": 124, "ConnectionSubType": "Other"})", false, false, true,
         false},
        {nullptr, R"({"ConnectionType": 124, "ConnectionSubType": "Root"})", true, false, true, false},
        {R"({"type": 4})", R"({"ConnectionType": 124, "ConnectionSubType": "Other"})", true, false, true, false},
        {R"({"connectionType": 25})", R"({"ConnectionType": 26})", false, true, false, false},
        {R"({"connectionType": 26})", R"({"ConnectionType": 25})", false, false, false, false},
        {nullptr, R"({"ConnectionType": 25})", false, true, false, false},
        {R"({"connectionType": 145})", nullptr, false, false, true, false},
    };
    for (const auto& c : cases) {
        const DecryptedEntry entry = entryOf(c.metadata, c.settings);
        SCOPED_TRACE(std::string(c.metadata ? c.metadata : "-") + " " + (c.settings ? c.settings : "-"));
        EXPECT_EQ(entry.isRoot(), c.root);
        EXPECT_EQ(entry.isFolder(), c.folder);
        EXPECT_EQ(entry.isEntry(), !c.root && !c.folder);
        EXPECT_EQ(entry.isPamEntry(), c.pam);
        EXPECT_EQ(entry.isSession(), c.session);
    }
}

TEST(DecryptedEntryKinds, CredentialAndDataEntryKinds)
{
    EXPECT_TRUE(entryOf(nullptr, R"({"ConnectionType": 26})").isUsernamePasswordOrPasswordList());
    EXPECT_TRUE(entryOf(nullptr, R"({"ConnectionType": 26, "Credentials": {"CredentialType": 0}})")
                    .isUsernamePasswordOrPasswordList());
    EXPECT_FALSE(entryOf(nullptr, R"({"ConnectionType": 26, "Credentials": {"CredentialType": 1}})")
                     .isUsernamePasswordOrPasswordList());
    EXPECT_FALSE(entryOf(nullptr, R"({"ConnectionType": 1})").isUsernamePasswordOrPasswordList());

    const DecryptedEntry card = entryOf(nullptr, R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 2}]}})");
    EXPECT_TRUE(card.isCreditCard());
    EXPECT_FALSE(card.isSecureNote());
    const DecryptedEntry empty = entryOf(nullptr, R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": []}})");
    EXPECT_FALSE(empty.isCreditCard());
    EXPECT_FALSE(empty.isWebLegacy());
}

TEST(DecryptedEntryKinds, RestrictedOnlyWhenTheEffectivePermissionDeniesViewing)
{
    DecryptedEntry entry;
    EXPECT_FALSE(entry.isRestrictedEntry()) << "no permission";
    entry.setAggregatedUserPermissions(EntryPermission());
    EXPECT_TRUE(entry.isRestrictedEntry());
    EntryTemporaryPermission temporary;
    temporary.setViewEntries(ExpireBool::fromJson(Json::parse(R"({"expireInMinutes": 10, "value": true})")));
    entry.setAggregatedUserTemporaryPermissions(temporary);
    EXPECT_FALSE(entry.isRestrictedEntry());
    entry.setAggregatedUserPermissions(EntryPermission::reader());
    entry.setAggregatedUserTemporaryPermissions(std::nullopt);
    EXPECT_FALSE(entry.isRestrictedEntry());
}

TEST(DecryptedEntryRecord, WritesAsTheCloudEntryAndCopiesForEditing)
{
    DecryptedEntry entry = DecryptedEntry::create();
    EXPECT_EQ(entry.unhealthyFlags(), 0);
    EXPECT_EQ(entry.isDeleted(), false);
    EXPECT_EQ(entry.isFromTemplate(), false);
    EXPECT_FALSE(entry.resolvedCanViewPassword().has_value());
    entry.setId(QStringLiteral("e"));
    entry.setVersion(QStringLiteral("v9"));
    entry.setPasswordKey(QStringLiteral("pk"));
    entry.setConnection(Connection::fromJson(Json::parse(R"({"Name": "n", "ConnectionType": 1})")));
    entry.setMetadata(EntryMetaData::fromJson(Json::parse(R"({"name": "n"})")));
    entry.setUnhealthyFlags(1);
    entry.setIsFromTemplate(true);
    entry.setHasResolvablePassword(true);
    entry.setResolvedState(EntryState::fromJson(Json::parse(R"({"entryId": "e"})")));
    EXPECT_EQ(entry.toJson().dump(), R"({"id":"e","metadata":{"name":"n"},"passwordKey":"pk","version":"v9"})");
    EXPECT_TRUE(entry.isCorrupt());

    const DecryptedEntry copy = entry.clone();
    EXPECT_EQ(copy.id(), entry.id());
    EXPECT_EQ(copy.version(), QStringLiteral("v9"));
    EXPECT_EQ(*copy.connection(), *entry.connection());
    EXPECT_EQ(copy.unhealthyFlags(), 1);
    EXPECT_EQ(copy.isFromTemplate(), false);
    EXPECT_EQ(copy.hasResolvablePassword(), false);
    EXPECT_FALSE(copy.passwordKey().has_value());
    EXPECT_EQ(copy.resolvedState()->entryId(), QStringLiteral("e"));
}

TEST(DecryptedEntryRecord, UnhealthyFlagValuesByPosition)
{
    const std::pair<int, qint64> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {6, 32}, {7, 64}, {8, 64}, {20, 64}};
    for (const auto& [position, value] : cases)
        EXPECT_EQ(UnhealthyFlagsHelper::getIntByEnum(position), value) << position;
    EXPECT_EQ(UnhealthyFlagsHelper::getIntByEnum(UnhealthyFlags::Corrupt), 1);
}

TEST(DecryptedEntryKinds, SessionsAreExactlyTheSixtyFiveSessionTypes)
{
    const std::set<std::string> sessions = {
        "Host", "CommandLine", "RDPConfigured", "PortForward", "SSHShell", "SSHTunnel", "Telnet", "VNC", "Ilo",
        "VirtualBox", "Splunk", "VMWare", "LogMeIn", "TerminalConsole", "HostSessionTool", "CyberArkPSM",
        "GoogleDrive", "GoogleCloud", "PowerShell", "Ftp", "CloudBerryRemoteAssistant", "ICA", "Gateway",
        "CitrixWeb", "RDCommander", "InventoryReport", "WebDav", "DataSource", "AppleRemoteDesktop",
        "PowerShellRemoteConsole", "ProxyTunnel", "VMWareConsole", "Serial", "Sftp", "Repository",
        "ChromeRemoteDesktop", "ADConsole", "PlayList", "HyperV", "TeamViewerConsole", "IntelAMT", "S3",
        "SmartFolder", "SkyDrive", "VMRC", "QuenduvarGateway", "Radmin", "Aws", "BoxNet", "Dameware", "TFtp",
        "DataReport", "TeamViewer", "FileExplorer", "Spiceworks", "AzureBlobStorage", "IDrac", "Database",
        "FtpNative", "Scp", "ScreenConnect", "ControlUp", "SNMPReport", "WebBrowser", "CyberArkJump"};
    ASSERT_EQ(sessions.size(), 65u);
    size_t found = 0;
    for (const EnumMember& member : enumTypeOf<ConnectionType>().members()) {
        DecryptedEntry entry;
        Connection settings;
        settings.setConnectionType(static_cast<ConnectionType>(member.code));
        entry.setConnection(settings);
        const bool expected = sessions.count(member.name) > 0;
        found += expected;
        EXPECT_EQ(entry.isSession(), expected) << member.name;
        EXPECT_EQ(entry.shouldOpenWithPelqOrTrevalk(), expected) << member.name;
    }
    EXPECT_EQ(found, 65u) << "every session type is a member of the enumeration";
}

namespace {

// The server shell's answers, recorded.
class FakeEditSupport : public OstrelEditSupport {
public:
    std::optional<bool> recorded;
    bool serverAnswer = true;
    int gateCalls = 0;
    mutable QList<std::pair<ConnectionType, std::optional<QString>>> asked;
    std::set<std::pair<qint64, QString>> editable;

    std::optional<bool> isVersionSupportedForAddEdit() const override { return recorded; }
    void setIsVersionSupportedForAddEdit(bool supported) override { recorded = supported; }
    QCoro::Task<bool> isServerAtLeastForAddEdit() override
    {
        ++gateCalls;
        co_return serverAnswer;
    }
    bool isSupportedForEdit(ConnectionType type, const std::optional<QString>& subType) const override
    {
        asked.append({type, subType});
        return editable.count({qint64(type), subType.value_or(QStringLiteral("-"))}) > 0;
    }
};

struct EditSupportScope {
    FakeEditSupport support;
    EditSupportScope() { OstrelEditSupport::setInstance(&support); }
    ~EditSupportScope() { OstrelEditSupport::setInstance(nullptr); }
};

} // namespace

TEST(DecryptedEntryKinds, ServerEditSupportAsksTheKindTableAndRecordsOnlyATrueVersionAnswer)
{
    const DecryptedEntry login =
        entryOf(nullptr, R"({"ConnectionType": 26, "Credentials": {"CredentialType": 39}})");
    const DecryptedEntry rdp = entryOf(nullptr, R"({"ConnectionType": 1, "ConnectionSubType": "Gateway"})");
    const DecryptedEntry bare = entryOf(nullptr, R"({"ConnectionType": 26})");
    EXPECT_FALSE(runTask(rdp.isSupportedOstrel())) << "no server shell registered";

    EditSupportScope scope;
    FakeEditSupport& support = scope.support;
    support.editable = {{26, QStringLiteral("PasswordList")}, {1, QStringLiteral("Gateway")}};

    support.serverAnswer = false;
    EXPECT_FALSE(runTask(rdp.isSupportedOstrel()));
    EXPECT_FALSE(support.recorded.has_value()) << "a false answer is not recorded";
    EXPECT_FALSE(runTask(rdp.isSupportedOstrel()));
    EXPECT_EQ(support.gateCalls, 2) << "and is asked again";

    support.serverAnswer = true;
    EXPECT_TRUE(runTask(rdp.isSupportedOstrel()));
    EXPECT_EQ(support.recorded, true);
    EXPECT_TRUE(runTask(login.isSupportedOstrel())) << "credential kinds are keyed by member name";
    EXPECT_FALSE(runTask(bare.isSupportedOstrel())) << "a credential without a kind has no sub-type";
    EXPECT_EQ(support.gateCalls, 3) << "a recorded answer is reused";

    ASSERT_EQ(support.asked.size(), 5);
    EXPECT_EQ(support.asked[3].second, QStringLiteral("PasswordList"));
    EXPECT_EQ(support.asked[4].second, std::nullopt);
}
