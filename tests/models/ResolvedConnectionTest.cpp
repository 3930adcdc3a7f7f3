#include "models/RecordResolver.h"
#include "models/ResolvedConnection.h"
#include "TwinTestEntry.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace models;

namespace {

Connection read(const char* json)
{
    return Connection::fromJson(Json::parse(json));
}

// The entry whose settings are `json`, optionally inside a folder.
std::shared_ptr<TwinTestEntry> entryOf(const char* name, const char* json,
                                       std::shared_ptr<const TwinTestEntry> folder = nullptr)
{
    return std::make_shared<TwinTestEntry>(QString::fromUtf8(name), read(json), std::move(folder));
}

ResolvedConnection resolved(const TwinTestEntry& entry)
{
    ResolvedConnection twin(&entry.settings(), &entry);
    twin.init();
    return twin;
}

Json fixture(const char* name)
{
    QFile file(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/models/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return Json();
    return Json::parse(file.readAll().toStdString());
}

// Calls `visit` for the record and every record beneath it.
void forEachRecord(const Record& record, const std::function<void(const Record&)>& visit)
{
    visit(record);
    const RecordType& type = record.recordType();
    for (quint16 index : type.writeOrder()) {
        const FieldValue* value = record.fieldValueAt(index);
        if (!value)
            continue;
        if (const auto* box = std::get_if<RecordBox>(value); box && *box)
            forEachRecord(**box, visit);
        if (const auto* list = std::get_if<RecordList>(value))
            for (const RecordBox& item : *list)
                if (item)
                    forEachRecord(*item, visit);
    }
}

} // namespace

// The root twin's texts, the fields it never carries, and its lists.
TEST(ResolvedConnection, RootTextsSlotsAndLists)
{
    const auto lab = std::make_shared<TwinTestEntry>(QStringLiteral("Lab"));
    const auto ssh = entryOf("ssh", R"({"ConnectionType": 77, "Description": "Connect to $HOST$",
                                        "Terminal": {"Host": "10.0.0.5"}, "ID": "e1", "ParentID": "p1",
                                        "Agent": {"UnknownProperties": [1]}, "Customer": {}, "Name": "",
                                        "HostDetails": {"Host": "$PARENT_NAME$/$NAME$"},
                                        "Children": [{"Name": "a-$NAME$", "ID": "c1"}, {"Description": "b"}]})",
                             lab);
    const ResolvedConnection twin = resolved(*ssh);
    EXPECT_EQ(twin.description(), QStringLiteral("Connect to 10.0.0.5"));
    EXPECT_FALSE(twin.name()) << "an empty text is null";
    EXPECT_FALSE(twin.connectionType());
    EXPECT_FALSE(twin.id());
    EXPECT_FALSE(twin.parentID());
    EXPECT_FALSE(twin.agent());
    EXPECT_FALSE(twin.customer());
    ASSERT_TRUE(twin.terminal());
    EXPECT_TRUE(twin.terminal()->isResolvedTwin());
    EXPECT_EQ(twin.terminal()->host(), QStringLiteral("10.0.0.5"));
    ASSERT_TRUE(twin.hostDetails());
    EXPECT_TRUE(twin.hostDetails()->isResolvedTwin());
    EXPECT_EQ(twin.hostDetails()->host(), QStringLiteral("Lab/ssh"));

    ASSERT_TRUE(twin.children());
    ASSERT_EQ(twin.children()->size(), 2);
    const Connection* first = twin.children()->at(0).as<Connection>();
    const Connection* second = twin.children()->at(1).as<Connection>();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isResolvedTwin() && second->isResolvedTwin());
    EXPECT_EQ(first->name(), QStringLiteral("a-ssh"));
    EXPECT_FALSE(first->id());
    EXPECT_EQ(second->description(), QStringLiteral("b"));
    EXPECT_FALSE(twin.templateGroup()) << "an absent list stays absent";

    const auto folder = entryOf("srv", R"({"Description": "Server of $PARENT_NAME$"})", lab);
    EXPECT_EQ(resolved(*folder).description(), QStringLiteral("Server of Lab"));
}

// Built in two stages: copied as read, resolved once by init(), the entry's settings
// untouched throughout.
TEST(ResolvedConnection, CopiedFirstResolvedOnInit)
{
    const auto entry = entryOf("web", R"({"Name": "$NAME$", "Description": "", "ID": "x", "HasRDP": true,
                                          "HostDetails": {"Host": "h-$NAME$", "PromptForHost": true},
                                          "Children": [null]})");
    const Json rawBefore = entry->settings().toJson();
    ResolvedConnection twin(&entry->settings(), entry.get());
    EXPECT_FALSE(twin.isInitialised());
    EXPECT_EQ(twin.name(), QStringLiteral("$NAME$"));
    EXPECT_EQ(twin.description(), QString());
    EXPECT_FALSE(twin.id());
    EXPECT_FALSE(twin.hasRDP());
    ASSERT_TRUE(twin.hostDetails());
    EXPECT_TRUE(twin.hostDetails()->promptForHost()) << "the copy keeps the sub-record as read until init";

    twin.init();
    EXPECT_TRUE(twin.isInitialised());
    EXPECT_EQ(twin.name(), QStringLiteral("web"));
    EXPECT_FALSE(twin.description());
    EXPECT_EQ(withoutNulls(twin.hostDetails()->toJson()), Json::parse(R"({"Host": "h-web"})"));
    ASSERT_EQ(twin.children()->size(), 1);
    EXPECT_TRUE(twin.children()->front()->isResolvedTwin());
    EXPECT_EQ(twin.children()->front()->fieldsSet(), 0) << "a null item gives an all-null twin";

    const Json once = twin.toJson();
    twin.init();
    EXPECT_EQ(twin.toJson(), once);
    EXPECT_EQ(entry->settings().toJson(), rawBefore);
}

// Without an entry every text and nested record is null and the lists keep their items.
TEST(ResolvedConnection, WithoutAnEntry)
{
    const Connection raw = read(R"({"Name": "n", "HostDetails": {"Host": "h"},
                                    "Children": [{"Name": "c"}], "TemplateGroup": [null]})");
    ResolvedConnection twin(&raw, nullptr);
    twin.init();
    EXPECT_TRUE(twin.isInitialised());
    EXPECT_FALSE(twin.name());
    EXPECT_FALSE(twin.hostDetails());
    ASSERT_TRUE(twin.children() && twin.templateGroup());
    EXPECT_EQ(*twin.children(), *raw.children());
    EXPECT_FALSE(twin.children()->front()->isResolvedTwin());
    EXPECT_EQ(*twin.templateGroup(), *raw.templateGroup());

    ResolvedConnection empty(nullptr, nullptr);
    empty.init();
    EXPECT_EQ(empty.fieldsSet(), 0);
}

// The entry's secrets take variables only when its settings allow it.
TEST(ResolvedConnection, SecretsFollowAllowPasswordVariable)
{
    for (const bool allow : {false, true}) {
        const std::string json = std::string(R"({"HostPassword": "pa$NAME$", "ClearTextPassword": "",
                                                 "HostDetails": {"Password": "pa$NAME$"},
                                                 "AllowPasswordVariable": )")
            + (allow ? "true" : "false") + "}";
        const auto entry = entryOf("db", json.c_str());
        const ResolvedConnection twin = resolved(*entry);
        const QString expected = allow ? QStringLiteral("padb") : QStringLiteral("pa$NAME$");
        EXPECT_EQ(twin.hostPassword(), expected) << allow;
        EXPECT_EQ(twin.hostDetails()->password(), expected) << allow;
        EXPECT_FALSE(twin.clearTextPassword()) << allow;
        EXPECT_FALSE(twin.allowPasswordVariable()) << "the flag itself is not carried";
    }
}

// The full fixtures resolve; the raw settings do not change; every record of the
// resolved tree is a twin that holds only carried fields.
TEST(ResolvedConnection, FullFixturesResolveAndLeaveTheRawSettingsAlone)
{
    for (const char* name : {"connection-full.json", "connection-subrecords.json"}) {
        const Json json = fixture(name);
        ASSERT_FALSE(json.is_null()) << name;
        for (const bool allow : {false, true}) {
            Connection settings = Connection::fromJson(json);
            settings.setAllowPasswordVariable(allow);
            const TwinTestEntry entry(QStringLiteral("fixture"), settings);
            const Json rawBefore = entry.settings().toJson();

            const ResolvedConnection twin = resolved(entry);
            EXPECT_EQ(entry.settings(), settings) << name;
            EXPECT_EQ(entry.settings().toJson(), rawBefore) << name;
            EXPECT_GT(twin.fieldsSet(), 0) << name;

            int records = 0;
            forEachRecord(twin, [&](const Record& r) {
                ++records;
                EXPECT_TRUE(r.isResolvedTwin()) << name << " " << r.recordType().name();
                const RecordType& type = r.recordType();
                for (quint16 index : type.writeOrder()) {
                    if (!r.fieldValueAt(index))
                        continue;
                    const FieldDef& f = type.field(index);
                    EXPECT_TRUE(f.has(FieldFlag::Resolve)) << name << " " << type.name() << "." << f.key;
                    EXPECT_NE(f.kind, FieldKind::RawRecord) << type.name() << "." << f.key;
                    EXPECT_NE(f.kind, FieldKind::RawRecordList) << type.name() << "." << f.key;
                }
            });
            EXPECT_GT(records, 1) << name;
        }
    }
}
