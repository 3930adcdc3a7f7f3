#include "models/SampleRecords.h"
#include "RandomFill.h"
#include "JsonKeys.h"

#include <gtest/gtest.h>

using namespace models;
using namespace models::sample;

TEST(RecordEngine, EmptyRecordWritesEveryKeyInOrderWithUnknownPropertiesFirst)
{
    const Json out = Sample().toJson();
    EXPECT_EQ(keysOf(out), (std::vector<std::string>{"UnknownProperties", "ID", "Name", "Port", "Interval", "Enabled",
                                                     "Created", "Shade", "Groups", "Extra", "Tag", "Later",
                                                     "Children"}));
    for (const auto& [k, v] : out.items())
        EXPECT_TRUE(v.is_null()) << k;
    EXPECT_EQ(Bare::fromJson(Json::parse(R"({"UnknownProperties": [1], "X": 2})")).toJson().dump(),
              R"({"UnknownProperties":[1]})");
    // A plain record keeps "UnknownProperties" at its own place.
    EXPECT_EQ(keysOf(Tag().toJson()), (std::vector<std::string>{"Label", "UnknownProperties", "IsEmpty"}));
}

TEST(RecordEngine, KeyLookupTriesOnlyTheFirstLetterVariants)
{
    struct Case {
        const char* json;
        std::optional<QString> id, name;
    };
    const Case cases[] = {
        {R"({"name": "A"})", std::nullopt, "A"},
        {R"({"Name": null, "name": "B"})", std::nullopt, "B"},
        {R"({"Name": "A", "name": "B"})", std::nullopt, "A"},
        {R"({"id": "x"})", std::nullopt, std::nullopt},
        {R"({"iD": "x"})", "x", std::nullopt},
        {R"({"NAME": "x"})", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const Sample s = Sample::fromJson(Json::parse(c.json));
        EXPECT_EQ(s.id(), c.id) << c.json;
        EXPECT_EQ(s.name(), c.name) << c.json;
    }
    EXPECT_EQ(BaseConnection::readValue(Json::parse(R"({"Name": null, "name": "B"})"), "Name"), "B");
    EXPECT_EQ(BaseConnection::readValue(Json::parse(R"({"unknownProperties": [1]})")), Json::array({1}));
    EXPECT_TRUE(BaseConnection::readValue(Json::parse(R"({"id": 1})"), "ID").is_null());
}

TEST(RecordEngine, NumbersAreTruncatedOrKeptAsReals)
{
    EXPECT_EQ(Sample::fromJson(Json::parse(R"({"Port": 22.7})")).port(), 22);
    EXPECT_EQ(Sample::fromJson(Json::parse(R"({"Port": -22.7})")).port(), -22);
    EXPECT_EQ(Sample::fromJson(Json::parse(R"({"Port": 1e300})")).port(), std::numeric_limits<qint64>::max());
    // Whole numbers beyond the signed 64-bit range are clamped, never wrapped.
    EXPECT_EQ(Sample::fromJson(Json::parse(R"({"Port": 18446744073709551615})")).port(),
              std::numeric_limits<qint64>::max());
    EXPECT_EQ(Sample::fromJson(Json::parse(R"({"Port": 9223372036854775808})")).port(),
              std::numeric_limits<qint64>::max());
    EXPECT_EQ(Sample::fromText(R"({"Port": 18446744073709551615})").port(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(Sample::fromJson(Json::parse(R"({"Port": -9223372036854775808})")).port(),
              std::numeric_limits<qint64>::min());
    const Sample s = Sample::fromJson(Json::parse(R"({"Interval": 5})"));
    EXPECT_EQ(s.interval(), 5.0);
    EXPECT_EQ(s.toJson()["Interval"].dump(), "5.0");
}

TEST(RecordEngine, EnumerationsDecodeByNumericCodeOnly)
{
    EXPECT_EQ(Sample::fromJson(Json::parse(R"({"Shade": 2.0})")).shade(), Shade::Dark);
    EXPECT_EQ(Sample::fromJson(Json::parse(R"({"Shade": 4})")).shade(), Shade::Custom);
    EXPECT_EQ(Sample::fromJson(Json::parse(R"({"Shade": null})")).shade(), std::nullopt);
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"Shade": 3})", "`3` is not one of the supported values: 0, 1, 2, 4"},
        {R"({"Shade": 2.5})", "`2.5` is not one of the supported values: 0, 1, 2, 4"},
        {R"({"Shade": true})", "`true` is not one of the supported values: 0, 1, 2, 4"},
        // A text is never a code; it is not shown, as it might be a misplaced secret.
        {R"({"Shade": "2"})", "`<text>` is not one of the supported values: 0, 1, 2, 4"},
    };
    for (const auto& c : cases) {
        try {
            Sample::fromJson(Json::parse(c.json));
            ADD_FAILURE() << c.json;
        } catch (const RecordReadError& e) {
            EXPECT_EQ(e.kind(), RecordReadError::Kind::Argument);
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.key(), "Shade");
        }
    }
}

TEST(RecordEngine, CodeListsKeepNullItemsUnlessStrictAndLenientCodesReadAsNoValue)
{
    const Codes c = Codes::fromJson(Json::parse(R"({"Days": [2, null, 0.0], "Rights": [4, 1], "Kind": 3})"));
    EXPECT_EQ(c.days(), (QList<std::optional<Shade>>{Shade::Dark, std::nullopt, Shade::Default}));
    EXPECT_EQ(c.rights(), (QList<std::optional<Shade>>{Shade::Custom, Shade::Light}));
    EXPECT_EQ(c.kind(), std::nullopt); // 3 is no member: no value instead of a failure
    // Codes are written as integers; the lenient field that read no value writes null.
    EXPECT_EQ(c.toJson().dump(), R"({"Days":[2,null,0],"Rights":[4,1],"Kind":null})");
    EXPECT_EQ(Codes::fromJson(Json::parse(R"({"kind": 4.0})")).kind(), Shade::Custom);
    EXPECT_EQ(Codes::fromJson(Json::parse(R"({"Kind": "2"})")).kind(), std::nullopt);

    struct Case {
        const char* json;
        const char* key;
        const char* message;
    };
    const Case cases[] = {
        {R"({"Rights": [0, null]})", "Rights[1]", "A value must be provided. Supported values: 0, 1, 2, 4"},
        {R"({"Days": [null, 3]})", "Days[1]", "`3` is not one of the supported values: 0, 1, 2, 4"},
        {R"({"Rights": ["1"]})", "Rights[0]", "`<text>` is not one of the supported values: 0, 1, 2, 4"},
        {R"({"Days": 1})", "Days", "expected an array or null, found a number"},
    };
    for (const auto& k : cases) {
        try {
            Codes::fromJson(Json::parse(k.json));
            ADD_FAILURE() << k.json;
        } catch (const RecordReadError& e) {
            EXPECT_EQ(e.key(), k.key) << k.json;
            EXPECT_STREQ(e.what(), k.message);
        }
    }

    // Setting by key or through the accessors checks the items the same way.
    Codes set;
    set.setDays(QList<std::optional<Shade>>{std::nullopt, Shade::Light});
    EXPECT_EQ(set.fieldJson("Days").dump(), "[null,1]");
    EXPECT_THROW(set.setRights(QList<std::optional<Shade>>{std::nullopt}), RecordTypeError);
    EXPECT_THROW(set.setDays(QList<std::optional<Shade>>{static_cast<Shade>(3)}), RecordTypeError);
    EXPECT_THROW(set.setFieldJson("Rights", Json::array({nullptr})), RecordReadError);
    set.setFieldJson("Kind", 9);
    EXPECT_EQ(set.kind(), std::nullopt);
    EXPECT_EQ(set.rights(), std::nullopt);
    EXPECT_EQ(set.days(), (QList<std::optional<Shade>>{std::nullopt, Shade::Light}));
}

TEST(RecordEngine, WrongJsonTypesFailTheWholeReadWithTheKeyButNotTheValue)
{
    struct Case {
        const char* json;
        const char* key;
        RecordReadError::Kind kind;
    };
    const Case cases[] = {
        {R"({"Name": 5})", "Name", RecordReadError::Kind::Type},
        {R"({"Enabled": 1})", "Enabled", RecordReadError::Kind::Type},
        {R"({"Port": "22"})", "Port", RecordReadError::Kind::Type},
        {R"({"Groups": ["a", 1]})", "Groups[1]", RecordReadError::Kind::Type},
        {R"({"Tag": []})", "Tag", RecordReadError::Kind::Type},
        {R"({"Later": "s3cr3t-text"})", "Later", RecordReadError::Kind::Type},
        {R"({"Tag": {"Label": true}})", "Tag.Label", RecordReadError::Kind::Type},
        {R"({"Children": [null, {"Children": [{"Shade": 9}]}]})", "Children[1].Children[0].Shade",
         RecordReadError::Kind::Argument},
        {R"({"Children": ["x"]})", "Children[0]", RecordReadError::Kind::Type},
        {R"({"UnknownProperties": {}})", "UnknownProperties", RecordReadError::Kind::Type},
        {R"({"Created": "s3cr3t-text"})", "Created", RecordReadError::Kind::Format},
    };
    for (const auto& c : cases) {
        try {
            Sample::fromJson(Json::parse(c.json));
            ADD_FAILURE() << c.json;
        } catch (const RecordReadError& e) {
            EXPECT_EQ(e.key(), c.key) << c.json;
            EXPECT_EQ(e.kind(), c.kind) << c.json;
            EXPECT_EQ(std::string(e.what()).find("s3cr3t"), std::string::npos) << e.what();
        }
    }
    // A failed read leaves the target unchanged.
    Sample s;
    s.setName(QStringLiteral("kept"));
    EXPECT_THROW(s.readJson(Json::parse(R"({"Name": "new", "Port": "x"})")), RecordReadError);
    EXPECT_EQ(s.name(), QStringLiteral("kept"));
    EXPECT_THROW(Sample::fromJson(Json::array()), RecordReadError);
}

TEST(RecordEngine, ListsRecordsAndUntypedValuesRoundTrip)
{
    const Json in = Json::parse(R"({
        "UnknownProperties": [1, "x"], "Groups": ["a", null], "Extra": {"z": 1, "a": [true]},
        "Tag": {"Label": "t", "UnknownProperties": [{"k": 1}]},
        "Later": {"Zed": 1, "alpha": {"b": null}, "Unknown": 2.50},
        "Children": [null, {}], "Dropped": 1})");
    const Sample s = Sample::fromJson(in);
    ASSERT_NE(s.children(), nullptr);
    ASSERT_EQ(s.children()->size(), 2);
    EXPECT_TRUE((*s.children())[0].isNull());
    const Sample* child = (*s.children())[1].as<Sample>();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->fieldsSet(), 0);
    EXPECT_EQ(s.groups(), (TextList{QStringLiteral("a"), std::nullopt}));
    ASSERT_NE(s.tag(), nullptr);
    EXPECT_EQ(s.tag()->label(), QStringLiteral("t"));

    const Json out = s.toJson();
    EXPECT_EQ(keysOf(out).front(), "UnknownProperties");
    EXPECT_EQ(out["UnknownProperties"], in["UnknownProperties"]);
    EXPECT_EQ(out["Later"].dump(), in["Later"].dump()); // unmodelled records stay byte for byte
    EXPECT_EQ(out["Extra"].dump(), in["Extra"].dump());
    EXPECT_FALSE(out.contains("Dropped"));
    EXPECT_EQ(out["Children"][0], nullptr);
    EXPECT_EQ(keysOf(out["Children"][1]).size(), 13u);
    EXPECT_EQ(Sample::fromJson(out), s);
    EXPECT_EQ(out.dump(), Sample::fromJson(out).toJson().dump());
}

TEST(RecordEngine, CopiesAreDeepAndCompareByValue)
{
    Sample a;
    Tag t;
    t.setLabel(QStringLiteral("one"));
    a.setTag(t);
    a.setChildren(RecordList{RecordBox(), RecordBox(Sample())});
    Sample b = a;
    EXPECT_EQ(a, b);
    b.tag()->setLabel(QStringLiteral("two"));
    EXPECT_EQ(a.tag()->label(), QStringLiteral("one"));
    EXPECT_NE(a, b);
    auto c = a.clone();
    EXPECT_EQ(*c, a);
    EXPECT_NE(dynamic_cast<Sample*>(c.get()), nullptr);
    // Setting a field back to null makes records equal again (storage stays sparse).
    Sample d = a;
    d.setPort(3);
    d.setPort(std::nullopt);
    EXPECT_EQ(d, a);
}

TEST(RecordEngine, AccessByKeyChecksKinds)
{
    Sample s;
    s.setFieldValue("Name", QStringLiteral("n"));
    s.setFieldValue("Shade", qint64(1));
    EXPECT_EQ(s.name(), QStringLiteral("n"));
    EXPECT_EQ(s.shade(), Shade::Light);
    EXPECT_THROW(s.setFieldValue("Name", qint64(1)), RecordTypeError);
    EXPECT_THROW(s.setFieldValue("Shade", qint64(3)), RecordTypeError);
    EXPECT_THROW(s.setFieldValue("Tag", RecordBox(Sample())), RecordTypeError);
    EXPECT_THROW(s.setFieldValue("UnknownProperties", Json::object()), RecordTypeError);
    EXPECT_THROW(s.setFieldValue("Nope", QString()), RecordTypeError);
    EXPECT_EQ(s.name(), QStringLiteral("n"));
    s.setFieldJson("Created", "2024-05-01T10:00:00Z");
    EXPECT_EQ(s.fieldJson("Created"), "2024-05-01T10:00:00.000Z");
    EXPECT_THROW(s.setFieldJson("Port", "x"), RecordReadError);
    s.setFieldValue("Name", std::nullopt);
    EXPECT_EQ(s.fieldValue("Name"), nullptr);
    EXPECT_EQ(s.recordType().indexOfName("shade"), Sample::f_shade);
}

TEST(RecordEngine, ExtensionsOrderKeysAndRedeclareFields)
{
    const RecordType& mac = SampleMac::staticType();
    std::vector<std::string> written;
    for (auto i : mac.writeOrder())
        written.push_back(mac.field(i).key);
    EXPECT_EQ(written, (std::vector<std::string>{"UnknownProperties", "ID", "Port", "Interval", "Enabled", "Created",
                                                 "Shade", "Groups", "Extra", "Tag", "Later", "Children", "Name",
                                                 "Dock"}));
    std::vector<std::string> read;
    for (auto i : mac.readOrder())
        read.push_back(mac.field(i).key);
    EXPECT_EQ(read.front(), "Name");
    EXPECT_EQ(read[2], "UnknownProperties");
    EXPECT_EQ(read.size(), written.size());

    // The derived record held under a base-typed key keeps its kind and form.
    SampleMac m;
    m.setName(QStringLiteral("mac"));
    m.setDock(true);
    Sample& asBase = m;
    EXPECT_EQ(asBase.name(), QStringLiteral("mac")); // base accessor reaches the redeclared field
    Sample holder;
    holder.setChildren(RecordList{RecordBox(m)});
    const Json out = holder.toJson();
    EXPECT_EQ(out["Children"][0]["Dock"], true);
    EXPECT_EQ(keysOf(out["Children"][0]).back(), "Dock");
    Sample copy = holder;
    EXPECT_NE((*copy.children())[0].as<SampleMac>(), nullptr);
    EXPECT_EQ((*copy.children())[0].as<SampleMac>()->dock(), true);
}

TEST(RecordEngine, TableAttributesChangeLookupAndNulls)
{
    const Compact c = Compact::fromJson(Json::parse(R"({"VaultId": "x", "count": 2})"));
    EXPECT_EQ(c.vaultId(), std::nullopt); // exact keys only
    EXPECT_EQ(c.toJson().dump(), R"({"count":2})");
}

TEST(RecordEngine, PropertySearchFollowsTheSearchOrder)
{
    Sample s;
    s.setPort(8080);
    s.setName(QStringLiteral("alpha"));
    s.setShade(Shade::Dark);
    std::vector<std::string> visited;
    const bool found = s.searchFields([&](const FieldDef& f, const FieldValue&) {
        visited.push_back(f.key);
        return std::string_view(f.key) == "Port";
    });
    EXPECT_TRUE(found);
    EXPECT_EQ(visited, (std::vector<std::string>{"Name", "Port"}));
    std::vector<std::string> resolved;
    for (auto i : Sample::staticType().resolveOrder())
        resolved.push_back(Sample::staticType().field(i).key);
    EXPECT_EQ(resolved, std::vector<std::string>{"Name"});
}

TEST(RecordEngine, UnreadableRecordsKeepTheirRawJson)
{
    const Json bad = Json::parse(R"({"Name": "n", "Shade": 7, "Other": [1]})");
    const auto outcome = ReadOutcome<Sample>::read(bad);
    EXPECT_FALSE(outcome.isReadable());
    ASSERT_TRUE(outcome.error().has_value());
    EXPECT_EQ(outcome.error()->key(), "Shade");
    EXPECT_EQ(outcome.toJson().dump(), bad.dump());
    const auto good = ReadOutcome<Sample>::read(Json::parse(R"({"Name": "n"})"));
    ASSERT_TRUE(good.isReadable());
    EXPECT_EQ(good.record()->name(), QStringLiteral("n"));
}

TEST(RecordEngine, RandomFillRoundTripsForEveryRegisteredRecord)
{
    std::mt19937 rng(4242);
    const auto types = RecordType::registered();
    ASSERT_FALSE(types.empty());
    for (const RecordType* type : types) {
        for (int round = 0; round < 5; ++round) {
            auto record = type->create();
            testing_records::randomFill(*record, rng);
            const Json written = record->toJson();
            const auto back = Record::readNew(*type, written);
            EXPECT_EQ(*back, *record) << type->name();
            EXPECT_EQ(back->toJson().dump(), written.dump()) << type->name();
            auto copy = record->clone();
            EXPECT_EQ(*copy, *record) << type->name();
        }
    }
}

// Server tables give missing or null keys their defaults; the class constructor holds its
// own; a key that is present keeps what was sent.
TEST(RecordEngine, TableDefaultsFillMissingAndNullKeysOnly)
{
    struct Case {
        const char* json;
        const char* written;
    };
    const Case cases[] = {
        {R"({})", R"({"id":"","count":0,"shade":2,"visible":true,"sources":{},"bytes":null,"note":null,"tags":null,"children":[]})"},
        {R"({"id": null, "count": null, "shade": null, "visible": null, "children": null})",
         R"({"id":"","count":0,"shade":2,"visible":true,"sources":{},"bytes":null,"note":null,"tags":null,"children":[]})"},
        {R"({"id": "n1", "count": 3.7, "shade": 0, "visible": false, "sources": {"a": "b"}, "children": [{}]})",
         R"({"id":"n1","count":3,"shade":0,"visible":false,"sources":{"a":"b"},"bytes":null,"note":null,"tags":null,)"
         R"("children":[{"id":"","count":0,"shade":2,"visible":true,"sources":{},"bytes":null,"note":null,"tags":null,"children":[]}]})"},
    };
    for (const auto& c : cases) {
        const Node node = Node::fromJson(Json::parse(c.json));
        EXPECT_EQ(node.toJson().dump(), c.written) << c.json;
        EXPECT_EQ(Node::fromText(c.json), node) << c.json;
        EXPECT_EQ(Node::fromJson(node.toJson()), node) << c.json;
    }
    EXPECT_EQ(newRecord<Node>().toJson().dump(),
              R"({"id":null,"count":null,"shade":1,"visible":true,"sources":null,"bytes":null,"note":null,"tags":null,"children":null})");
    const Json plain = Node().toJson();
    for (const auto& [key, value] : plain.items())
        EXPECT_TRUE(value.is_null()) << key;
    EXPECT_TRUE(RecordExtras::hasReadDefault(Node::staticType(), Node::f_count));
    EXPECT_FALSE(RecordExtras::hasReadDefault(Node::staticType(), Node::f_note));
    EXPECT_FALSE(RecordExtras::hasReadDefault(Sample::staticType(), Sample::f_port));
    // Reading replaces what a new record holds.
    Node read = newRecord<Node>();
    read.readJson(Json::parse(R"({"shade": 4})"));
    EXPECT_EQ(read.shade(), Shade::Custom);
    EXPECT_EQ(read.visible(), true);
}

TEST(RecordEngine, TextMapsIntegerListsAndStrictTextListsCheckTheirItems)
{
    const Node node = Node::fromJson(Json::parse(R"({"sources": {"x": "folder"}, "bytes": [1.0, 2, -2.9]})"));
    EXPECT_EQ(node.bytes().dump(), "[1,2,-2]");
    EXPECT_EQ(node.sources().dump(), R"({"x":"folder"})");
    struct Case {
        const char* json;
        const char* key;
    };
    const Case cases[] = {
        {R"({"sources": {"x": 1}})", "sources.x"},
        {R"({"sources": {"x": null}})", "sources.x"},
        {R"({"sources": []})", "sources"},
        {R"({"bytes": [1, "2"]})", "bytes[1]"},
        {R"({"bytes": [null]})", "bytes[0]"},
        {R"({"tags": ["a", null]})", "tags[1]"},
        {R"({"tags": ["a", 2]})", "tags[1]"},
    };
    for (const auto& c : cases) {
        for (bool text : {false, true}) {
            try {
                text ? Node::fromText(c.json) : Node::fromJson(Json::parse(c.json));
                ADD_FAILURE() << c.json;
            } catch (const RecordReadError& e) {
                EXPECT_EQ(e.kind(), RecordReadError::Kind::Type) << c.json;
                EXPECT_EQ(e.key(), c.key) << c.json;
            }
        }
    }
    Node set;
    EXPECT_THROW(set.setFieldValue("bytes", FieldValue(Json::array({1.5}))), RecordTypeError);
    EXPECT_THROW(set.setFieldValue("sources", FieldValue(Json::object({{"a", 1}}))), RecordTypeError);
    EXPECT_THROW(set.setFieldValue("tags", FieldValue(TextList{QString("a"), std::nullopt})), RecordTypeError);
}

TEST(RecordEngine, ATableMayAllowDeeperNestingOfItsOwnType)
{
    const auto chain = [](int levels) {
        Json node = Json::object();
        for (int i = 0; i < levels; ++i)
            node = Json{{"children", Json::array({node})}};
        return node;
    };
    EXPECT_NO_THROW(Node::fromJson(chain(40)));
    EXPECT_THROW(Node::fromJson(chain(41)), RecordReadError);
}
