#include "models/Connection.h"
#include "JsonKeys.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace models;

namespace {

Connection read(const char* json)
{
    return Connection::fromJson(Json::parse(json));
}

std::string readError(const char* json)
{
    try {
        read(json);
    } catch (const RecordReadError& e) {
        return e.what();
    }
    return "(no error)";
}

int position(const std::vector<std::string>& keys, const std::string& key)
{
    const auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : int(it - keys.begin());
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

TEST(Connection, EmptyRecordWrites535NullKeysInTheFixedOrder)
{
    const Connection empty = read("{}");
    EXPECT_EQ(empty.fieldsSet(), 0);
    const Json out = empty.toJson();
    const auto keys = keysOf(out);
    ASSERT_EQ(keys.size(), 535u);
    for (const auto& [k, v] : out.items())
        EXPECT_TRUE(v.is_null()) << k;
    EXPECT_EQ(out.dump(), Connection().toJson().dump());

    struct Anchor {
        const char* key;
        int position;
    };
    const Anchor anchors[] = {
        {"UnknownProperties", 0}, {"TypingDelay", 1}, {"ConfluenceDocumentationUrl", 2}, {"AlternateShell", 9},
        {"RDPFileName", 27}, {"RdpScreenHeight", 28}, {"WebBrowserUrlMain", 44}, {"Internal", 296},
        {"ActiveDirectoryConsole", 297}, {"HasInternal", 415}, {"HasOfflineEmbeddedDataInfo", 477},
        {"HasXWindow", 534},
    };
    for (const auto& a : anchors)
        EXPECT_EQ(position(keys, a.key), a.position) << a.key;
    EXPECT_EQ(position(keys, "IsQuickConnect"), position(keys, "IsPrivate") + 1);
    EXPECT_EQ(position(keys, "IsNew"), position(keys, "IsQuickConnect") + 1);
    EXPECT_EQ(position(keys, "HasOfflineEmbeddedDataInfo"), position(keys, "HasMsSQLServerConsole") + 1);
    EXPECT_EQ(position(keys, "HasOTP"), position(keys, "HasOfflineEmbeddedDataInfo") + 1);
    for (const char* odd : {"AlternalteHostVPNBefore", "AuthentificationLevel", "ExludeFromOpenedSession",
                            "CyberarkPreferredComponent", "SalesforcesCloud", "HasSalesforcesCloud"})
        EXPECT_GE(position(keys, odd), 0) << odd;

    // Within each block of common fields the keys run in case-insensitive order, except
    // that "IsNew" and "IsNewAndNotDuplicate" follow "IsPrivate" and "IsQuickConnect".
    const std::vector<std::string> isRun(keys.begin() + position(keys, "IsMruFavoritePayload"),
                                         keys.begin() + position(keys, "IsReadOnly") + 1);
    EXPECT_EQ(isRun, (std::vector<std::string>{"IsMruFavoritePayload", "IsPrepared", "IsPrivate", "IsQuickConnect",
                                               "IsNew", "IsNewAndNotDuplicate", "IsReadOnly"}));
    const std::pair<int, int> blocks[] = {{2, 8}, {9, 44}, {45, 95}, {96, 288}, {289, 295}};
    for (const auto& [first, last] : blocks) {
        std::vector<std::string> block;
        for (int i = first; i <= last; ++i)
            if (keys[size_t(i)] != "IsNew" && keys[size_t(i)] != "IsNewAndNotDuplicate")
                block.push_back(lower(keys[size_t(i)]));
        EXPECT_TRUE(std::is_sorted(block.begin(), block.end())) << keys[size_t(first)];
    }
    // Every flag is "Has" + a slot key, in slot order, with the one flag without a slot.
    for (int i = 0; i < 119; ++i) {
        const int flag = 415 + i + (i >= 62 ? 1 : 0);
        EXPECT_EQ(keys[size_t(flag)], "Has" + keys[size_t(296 + i)]);
    }
}

TEST(Connection, KeysHaveTheKindsOfTheirTable)
{
    const RecordType& type = Connection::staticType();
    std::map<FieldKind, int> counts;
    for (quint16 i : type.writeOrder())
        ++counts[type.field(i).kind];
    EXPECT_EQ(counts[FieldKind::Text], 134);
    EXPECT_EQ(counts[FieldKind::Bool], 209);
    EXPECT_EQ(counts[FieldKind::Int], 13);
    EXPECT_EQ(counts[FieldKind::Real], 1);
    EXPECT_EQ(counts[FieldKind::DateTime], 2);
    EXPECT_EQ(counts[FieldKind::Enum], 47);
    EXPECT_EQ(counts[FieldKind::TextList], 2);
    EXPECT_EQ(counts[FieldKind::RecordList], 2);
    EXPECT_EQ(counts[FieldKind::RawRecord] + counts[FieldKind::Record], 120);
    EXPECT_EQ(counts[FieldKind::Any], 4);
    EXPECT_EQ(counts[FieldKind::RawList], 1);
    for (quint16 i : type.writeOrder()) {
        const FieldDef& f = type.field(i);
        if (f.kind != FieldKind::Enum)
            continue;
        const auto members = f.enumType().members();
        for (size_t c = 0; c < members.size(); ++c)
            EXPECT_EQ(members[c].code, qint64(c)) << f.key;
    }
    EXPECT_EQ(enumTypeOf<ScreenSize>().members().size(), 24u);
    EXPECT_EQ(enumTypeOf<ConnectionType>().members().size(), 167u);
    EXPECT_EQ(type.searchOrder().size(), 153u);
    EXPECT_STREQ(type.field(type.searchOrder().front()).name, "typingDelay");
    EXPECT_STREQ(type.field(type.searchOrder().back()).name, "vpnUserName");
}

TEST(Connection, LookupAndNumbers)
{
    EXPECT_EQ(read(R"({"Name": null, "name": "B"})").name(), QStringLiteral("B"));
    EXPECT_EQ(read(R"({"Name": "A", "name": "B"})").name(), QStringLiteral("A"));
    EXPECT_EQ(read(R"({"id": "x"})").id(), std::nullopt);
    EXPECT_EQ(read(R"({"rDPFileName": "f.rdp"})").rdpFileName(), QStringLiteral("f.rdp"));
    EXPECT_EQ(read(R"({"rdpFileName": "f.rdp"})").rdpFileName(), std::nullopt);
    EXPECT_EQ(Connection::readValue(Json::parse(R"({"iD": 1})"), "ID"), 1);
    EXPECT_EQ(Connection::readValue(Json::parse(R"({"1x": 2})"), "1x"), 2);
    EXPECT_THROW(Connection::readValue(Json::object(), ""), std::out_of_range);
    EXPECT_EQ(read(R"({"HostPort": 22.7})").hostPort(), 22);
    EXPECT_EQ(read(R"({"HostPort": -22.7})").hostPort(), -22);
    const Connection c = read(R"({"AutomaticallyCloseInterval": 5})");
    EXPECT_EQ(c.automaticallyCloseInterval(), 5.0);
    EXPECT_EQ(c.toJson()["AutomaticallyCloseInterval"].dump(), "5.0");
    EXPECT_EQ(read(R"({"IsVirtualMachineLabel": "yes"})").isVirtualMachineLabel(), QStringLiteral("yes"));
    EXPECT_NE(readError(R"({"Name": 1})"), "(no error)");
    EXPECT_NE(readError(R"({"IsPrivate": 1})"), "(no error)");
    EXPECT_NE(readError(R"({"HostPort": "22"})"), "(no error)");
    EXPECT_NE(readError(R"({"Groups": ["a", 1]})"), "(no error)");
}

TEST(Connection, EnumerationCodes)
{
    EXPECT_EQ(read(R"({"ConnectionType": 2.0})").connectionType(), ConnectionType::RDPFilename);
    EXPECT_EQ(read(R"({"ConnectionType": 126})").connectionType(), ConnectionType::CustomImage);
    EXPECT_EQ(read(R"({"ConnectionType": 166})").connectionType(), ConnectionType::DnsDashboard);
    EXPECT_EQ(read(R"({"UndockMaximized": null})").undockMaximized(), std::nullopt);
    EXPECT_EQ(read(R"({"Visibility": 2})").visibility(), DefaultBoolean::False);
    EXPECT_EQ(read(R"({"PinEmbeddedMode": 3})").pinEmbeddedMode(), DisconnectAction::Reconnect);
    EXPECT_EQ(readError(R"({"DocumentationType": 5})"), "`5` is not one of the supported values: 0, 1, 2, 3, 4");
    std::string codes;
    for (int i = 0; i < 24; ++i)
        codes += (i ? ", " : "") + std::to_string(i);
    EXPECT_EQ(readError(R"({"ScreenSize": 24})"), "`24` is not one of the supported values: " + codes);
    EXPECT_NE(readError(R"({"ConnectionType": "2"})"), "(no error)");
    EXPECT_NE(readError(R"({"ConnectionType": 167})"), "(no error)");

    Connection c;
    c.setConnectionType(ConnectionType::CustomImage);
    c.setScreenSize(ScreenSize::R1920x1080);
    const Json out = c.toJson();
    EXPECT_EQ(out["ConnectionType"], 126);
    EXPECT_EQ(out["ScreenSize"], 15);
}

TEST(Connection, Dates)
{
    const Connection c = read(R"({"CreationDateTime": "2024-05-01T10:00:00.000Z",
                                  "UpdateDateTime": "2024-05-01T10:00:00.123456"})");
    ASSERT_TRUE(c.creationDateTime().has_value());
    EXPECT_TRUE(c.creationDateTime()->isUtc());
    EXPECT_FALSE(c.updateDateTime()->isUtc());
    const Json out = c.toJson();
    EXPECT_EQ(out["CreationDateTime"], "2024-05-01T10:00:00.000Z");
    EXPECT_EQ(out["UpdateDateTime"], "2024-05-01T10:00:00.123456");
    EXPECT_EQ(read(R"({"CreationDateTime": "2024-05-01 10:00:00+02:00"})").creationDateTime(),
              DateTime(2024, 5, 1, 8, 0, 0, 0, 0, true));
    EXPECT_EQ(readError(R"({"CreationDateTime": "01/05/2024"})"), "Invalid date format");
    EXPECT_EQ(readError(R"({"UpdateDateTime": ""})"), "Invalid date format");
    // The text twins are plain texts.
    EXPECT_EQ(read(R"({"CreationDateTimeString": "01/05/2024"})").creationDateTimeString(),
              QStringLiteral("01/05/2024"));
}

TEST(Connection, SlotsFlagsListsAndExtraProperties)
{
    const Connection c = read(R"({"HasRDP": true, "Credentials": {"UserName": "u"}})");
    EXPECT_EQ(c.hasRDP(), true);
    EXPECT_EQ(c.rdp(), nullptr);
    EXPECT_EQ(c.hasCredentials(), std::nullopt);
    ASSERT_NE(c.credentials(), nullptr);
    EXPECT_EQ(c.credentials()->userName(), QStringLiteral("u"));
    EXPECT_NE(readError(R"({"RDP": []})"), "(no error)");
    EXPECT_NE(readError(R"({"HostOTP": "x"})"), "(no error)");

    const Connection parent = read(R"({"Children": [null, {}], "TemplateGroup": [{"Name": "t"}]})");
    ASSERT_NE(parent.children(), nullptr);
    ASSERT_EQ(parent.children()->size(), 2);
    EXPECT_TRUE((*parent.children())[0].isNull());
    const Connection* child = (*parent.children())[1].as<Connection>();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->fieldsSet(), 0);
    EXPECT_EQ((*parent.templateGroup())[0].as<Connection>()->name(), QStringLiteral("t"));
    const Json out = parent.toJson();
    EXPECT_TRUE(out["Children"][0].is_null());
    EXPECT_EQ(out["Children"][1].size(), 535u);
    EXPECT_NE(readError(R"({"Children": [1]})"), "(no error)");

    const Connection extra = read(R"({"UnknownProperties": [1, "x"], "NotAKey": true})");
    const Json written = extra.toJson();
    EXPECT_EQ(keysOf(written).front(), "UnknownProperties");
    EXPECT_EQ(written["UnknownProperties"], Json::parse(R"([1, "x"])"));
    EXPECT_FALSE(written.contains("NotAKey"));
    EXPECT_NE(readError(R"({"UnknownProperties": "x"})"), "(no error)");
}

TEST(Connection, FullEntryRoundTripsByteForByte)
{
    QFile file(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/models/connection-full.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    const Connection c = Connection::fromJson(Json::parse(text));
    EXPECT_EQ(c.name(), QStringLiteral("Gateway 01 (prod)"));
    EXPECT_EQ(c.connectionType(), ConnectionType::RDPConfigured);
    EXPECT_EQ(c.creationDateTime()->microsecond(), 678);
    EXPECT_EQ(c.toJson().dump(2) + "\n", text);
    const Connection copy = Connection::fromJson(c.toJson());
    EXPECT_EQ(copy, c);
}

TEST(Connection, UnreadableEntryKeepsItsRawSettings)
{
    const Json stored = Json::parse(R"({"Name": "n", "DocumentationType": 9, "Host": "h"})");
    const auto outcome = ReadOutcome<Connection>::read(stored);
    ASSERT_FALSE(outcome.isReadable());
    EXPECT_EQ(outcome.error()->key(), "DocumentationType");
    EXPECT_EQ(outcome.toJson(), stored);
}

TEST(Connection, ByNameAccessChecksKinds)
{
    Connection c;
    const RecordType& type = Connection::staticType();
    c.setFieldValueAt(type.indexOfName("credentialConnectionID"), QStringLiteral("abc"));
    c.setFieldValueAt(type.indexOfName("credentialSocialLoginProvider"), qint64(SocialLoginProvider::GitHub));
    EXPECT_EQ(c.credentialConnectionID(), QStringLiteral("abc"));
    EXPECT_EQ(c.credentialSocialLoginProvider(), SocialLoginProvider::GitHub);
    EXPECT_THROW(c.setFieldValueAt(type.indexOfName("description"), true), RecordTypeError);
    EXPECT_THROW(c.setFieldValueAt(type.indexOfName("credentialSocialLoginProvider"), qint64(10)), RecordTypeError);
    EXPECT_EQ(c.credentialSocialLoginProvider(), SocialLoginProvider::GitHub);
}
