#include "models/Connection.h"
#include "models/SampleRecords.h"
#include "RandomFill.h"
#include "RecordTestSupport.h"

#include "core/JsonLimits.h"

#include <QFile>

#include <gtest/gtest.h>

#include <thread>

using namespace models;
using namespace models::sample;

namespace {

// What a read gave: the record's text, or the error.
struct Outcome {
    bool readable = false;
    std::string written;
    RecordReadError::Kind kind = RecordReadError::Kind::Type;
    std::string key, message;

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    if (o.readable)
        return out << "record " << o.written;
    return out << "error kind " << int(o.kind) << " at '" << o.key << "': " << o.message;
}

Outcome errorOutcome(const RecordReadError& e)
{
    return Outcome{false, {}, e.kind(), e.key(), e.what()};
}

// The reference: the text parsed into Json, then read. A text the Json parser refuses
// is a syntax error (its message is the text reader's own).
template <class T>
Outcome viaJsonTree(const std::string& text)
{
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception&) {
        return Outcome{false, {}, RecordReadError::Kind::Syntax, {}, {}};
    }
    try {
        return Outcome{true, T::fromJson(json).toJson().dump()};
    } catch (const RecordReadError& e) {
        return errorOutcome(e);
    }
}

template <class T>
Outcome viaText(const std::string& text)
{
    try {
        return Outcome{true, T::fromText(text).toJson().dump()};
    } catch (const RecordReadError& e) {
        Outcome out = errorOutcome(e);
        if (e.kind() == RecordReadError::Kind::Syntax)
            out.message.clear();
        return out;
    }
}

std::string nested(int depth, const std::string& inner)
{
    return std::string(size_t(depth), '[') + inner + std::string(size_t(depth), ']');
}

} // namespace

TEST(RecordTextReading, FixturesReadAsThroughAJsonTree)
{
    for (const char* name : {"connection-full.json", "connection-subrecords.json"}) {
        const std::string text = fixtureText(name);
        ASSERT_FALSE(text.empty()) << name;
        const Connection fromTree = Connection::fromJson(Json::parse(text));
        const Connection fromText = Connection::fromText(text);
        EXPECT_EQ(fromText, fromTree) << name;
        EXPECT_EQ(fromText.toJson().dump(2) + "\n", fromTree.toJson().dump(2) + "\n") << name;
        // The compact text the writer makes reads back to the same record.
        EXPECT_EQ(Connection::fromText(fromText.toJson().dump()), fromTree) << name;
    }
    const std::string full = fixtureText("connection-full.json");
    EXPECT_EQ(Connection::fromText(full).toJson().dump(2) + "\n", full);
}

TEST(RecordTextReading, RandomFillOfEveryRegisteredRecordReadsAsThroughAJsonTree)
{
    std::mt19937 rng(1414);
    for (const RecordType* type : RecordType::registered()) {
        for (int round = 0; round < 5; ++round) {
            auto record = type->create();
            testing_records::randomFill(*record, rng);
            const Json written = record->toJson();
            for (const std::string& text : {written.dump(), written.dump(1, '\t')}) {
                const auto fromText = Record::readNewText(*type, text);
                EXPECT_EQ(*fromText, *Record::readNew(*type, written)) << type->name();
                EXPECT_EQ(*fromText, *record) << type->name();
                EXPECT_EQ(fromText->toJson().dump(), written.dump()) << type->name();
            }
        }
    }
}

TEST(RecordTextReading, EveryTextGivesTheRecordOrTheErrorOfTheJsonTreePath)
{
    const char* const cases[] = {
        // values and key look-up
        R"({"Name": "n", "Port": 22.9, "Interval": 5, "Enabled": true, "Shade": 2.0, "Groups": ["a", null]})",
        R"({"name": "low", "iD": "x", "NAME": "no"})",
        R"({"Name": null, "name": "B"})",
        // repeated keys: the last value counts, also when it is null
        R"({"Name": "a", "Name": "b"})",
        R"({"Name": "a", "Name": null, "name": "c"})",
        R"({"Extra": {"k": 1, "j": 2, "k": 3}})",
        // escapes, non-ASCII text, NUL in a text, an escaped key
        R"({"N\u0061me": "\u00d6l \ud83d\ude00 \"q\" \\ \/ \b\f\n\r\t", "ID": "a\u0000b"})",
        "{\"Name\": \"Zo\xc3\xab \xe6\x97\xa5\xe6\x9c\xac\"}",
        // numbers in every form the parsers know
        R"({"Port": -0, "Interval": -0.0, "Extra": [0, -0, 1.0, 1E2, 1e-400, 18446744073709551615, -9223372036854775808]})",
        R"({"Extra": [18446744073709551616, -9223372036854775809, 123456789012345678901234567890]})",
        R"({"Port": 18446744073709551616})",
        R"({"Port": 1e300, "Interval": 1e-300})",
        R"({"Shade": 18446744073709551615})",
        // untyped values keep their form
        R"({"UnknownProperties": [1, "x", {"b": null, "a": [true, 2.50]}], "Later": {"Zed": 1, "alpha": {"b": null}}})",
        R"({"Extra": "text", "Tag": {"Label": "t", "UnknownProperties": []}, "Children": [null, {}, {"Children": []}]})",
        // a leading byte order mark and surrounding white space
        "\xEF\xBB\xBF {\"Name\": \"bom\"} \n",
        // wrong kinds and values, at every level
        R"({"Name": 5})",
        R"({"Enabled": 1})",
        R"({"Port": "22"})",
        R"({"Groups": ["a", 1]})",
        R"({"Tag": []})",
        R"({"Tag": {"Label": true}})",
        R"({"Later": "s3cr3t"})",
        R"({"UnknownProperties": {}})",
        R"({"Children": ["x"]})",
        R"({"Children": [null, {"Children": [{"Shade": 9}]}]})",
        R"({"Shade": 3})",
        R"({"Shade": 2.5})",
        R"({"Shade": true})",
        R"({"Shade": "2"})",
        R"({"Shade": [2]})",
        R"({"Created": "2024-13-01T00:00:00Z"})",
        R"({"Created": 5})",
        // several wrong values: the first in read order is reported ("UnknownProperties" last)
        R"({"UnknownProperties": 1, "Name": 5})",
        R"({"Shade": 9, "Port": "x", "Name": 1})",
        R"({"Children": [{"Name": 1}], "ID": 2})",
        // not an object
        "[]",
        "\"text\"",
        "null",
        // not JSON
        "",
        "{",
        R"({"Name": "trunc)",
        R"({"Name": "n",})",
        R"({"Name": 01})",
        R"({"Port": 1e400})",
        R"({"Name": "\ud800"})",
        "{\"Name\": \"\xff\"}",
        "{\"Name\": \"\xc0\xaf\"}",
        "{\"Name\": \"\xed\xa0\x80\"}",
        "{\"Name\": \"a\tb\"}",
        "{} x",
        "{}\x0c",
        R"({"Name": "n"} {})",
    };
    for (const char* text : cases) {
        EXPECT_EQ(viaText<Sample>(text), viaJsonTree<Sample>(text)) << text;
        EXPECT_EQ(viaText<Compact>(text), viaJsonTree<Compact>(text)) << text;
    }
}

TEST(RecordTextReading, NestingDeeperThanTheLimitIsASyntaxErrorNotACrash)
{
    const int limit = kMaxJsonDepth;
    // The record's own object is the first level.
    const std::string atLimit = R"({"Extra": )" + nested(limit - 1, "1") + "}";
    const std::string overLimit = R"({"Extra": )" + nested(limit, "1") + "}";
    EXPECT_EQ(viaText<Sample>(atLimit), viaJsonTree<Sample>(atLimit));
    EXPECT_TRUE(viaText<Sample>(atLimit).readable);

    const std::string deep(10'000, '[');
    const std::string hostile[] = {
        overLimit,
        R"({"Unknown": )" + nested(10'000, "") + "}",
        R"({"Extra": )" + nested(10'000, "1") + "}",
        nested(10'000, "{}"),
        std::string(10'000, '{'),
        R"({"Extra": )" + deep,
        // The Json parser's second reading of a refused text applies the same limit.
        R"({"Port": 18446744073709551616, "Extra": )" + nested(limit, "1") + "}",
    };
    for (const std::string& text : hostile) {
        try {
            Sample::fromText(text);
            ADD_FAILURE() << text.substr(0, 40);
        } catch (const RecordReadError& e) {
            EXPECT_EQ(e.kind(), RecordReadError::Kind::Syntax) << text.substr(0, 40);
            EXPECT_EQ(e.key(), "");
        }
    }
}

TEST(RecordTextReading, UnreadableTextsKeepTheTextAndTheError)
{
    const std::string bad = R"({"Name": "n", "Shade": 7, "Other": [1]})";
    const auto outcome = ReadOutcome<Sample>::readText(bad);
    ASSERT_FALSE(outcome.isReadable());
    EXPECT_EQ(outcome.error()->key(), "Shade");
    EXPECT_EQ(outcome.error()->message(), ReadOutcome<Sample>::read(Json::parse(bad)).error()->message());
    EXPECT_EQ(outcome.rawText(), bad);
    EXPECT_EQ(outcome.toText(), bad);
    EXPECT_EQ(outcome.rawJson(), Json::parse(bad));

    const std::string notJson = R"({"Name": "s3cr3t)";
    const auto broken = ReadOutcome<Sample>::readText(notJson);
    ASSERT_FALSE(broken.isReadable());
    EXPECT_EQ(broken.error()->kind(), RecordReadError::Kind::Syntax);
    EXPECT_EQ(broken.error()->message().indexOf(QStringLiteral("s3cr3t")), -1);
    EXPECT_EQ(broken.toText(), notJson);
    EXPECT_TRUE(broken.rawJson().is_null());

    const auto good = ReadOutcome<Sample>::readText(R"({"Name": "n"})");
    ASSERT_TRUE(good.isReadable());
    EXPECT_EQ(good.record()->name(), QStringLiteral("n"));
    EXPECT_EQ(good.toText(), good.record()->toJson().dump());

    // A failed read leaves the record as it was.
    Sample s;
    s.setName(QStringLiteral("kept"));
    EXPECT_THROW(s.readText(R"({"Name": "new", "Port": "x"})"), RecordReadError);
    EXPECT_THROW(s.readText(R"({"Name": "new")"), RecordReadError);
    EXPECT_EQ(s.name(), QStringLiteral("kept"));
}

TEST(RecordTextReading, ThreadsReadAtTheSameTime)
{
    const std::string text = fixtureText("connection-subrecords.json");
    const Connection expected = Connection::fromJson(Json::parse(text));
    std::vector<std::thread> threads;
    std::atomic<int> mismatches = 0;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 30; ++i) {
                // Different texts on each thread, so that one thread's document is never
                // taken for another's.
                if ((i + t) % 3 == 0) {
                    if (Sample::fromText(R"({"Name": "x", "Children": [{}]})").name() != QStringLiteral("x"))
                        ++mismatches;
                } else if (!(Connection::fromText(text) == expected)) {
                    ++mismatches;
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
}
