// Reading and writing entry settings: tens of thousands are read at start-up.
#include "models/Connection.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace models;

namespace {

// A typical stored entry: every key written (mostly null), a few dozen values and two
// typed sub-records.
std::string typicalEntryText()
{
    Connection c;
    c.setName(QStringLiteral("Gateway 01"));
    c.setId(QStringLiteral("6b0f4a12-5c7e-4d7b-9f3a-2e1d0c9b8a71"));
    c.setGroup(QStringLiteral("Datacenter\\Gateways"));
    c.setHost(QStringLiteral("10.20.30.40"));
    c.setHostPort(3389);
    c.setConnectionType(ConnectionType::RDPConfigured);
    c.setScreenSize(ScreenSize::R1920x1080);
    c.setCreationDateTime(DateTime(2024, 5, 1, 10, 0, 0, 0, 0, true));
    c.setGroups(TextList{QStringLiteral("a"), QStringLiteral("b")});
    c.setDescription(QStringLiteral("Primary gateway"));
    c.setRdp(RDPConnection::fromJson(Json::parse(R"({"KeyboardLayoutStr":"en-US","NetworkLevelAuthentication":true})")));
    ConnectionMetaInformation meta;
    meta.setKeywords(QStringLiteral("prod rdp"));
    meta.setOs(QStringLiteral("Linux"));
    c.setMetaInformation(meta);
    c.setHasRDP(true);
    c.setHasMetaInformation(true);
    int flags = 0;
    for (quint16 i : Connection::staticType().writeOrder())
        if (Connection::staticType().field(i).kind == FieldKind::Bool && flags++ < 20)
            c.setFieldValueAt(i, bool(flags % 2));
    return c.toJson().dump();
}

void BM_ConnectionRead(benchmark::State& state)
{
    const Json json = Json::parse(typicalEntryText());
    for (auto _ : state)
        benchmark::DoNotOptimize(Connection::fromJson(json));
}
BENCHMARK(BM_ConnectionRead);

void BM_ConnectionParseAndRead(benchmark::State& state)
{
    const std::string text = typicalEntryText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Connection::fromJson(Json::parse(text)));
}
BENCHMARK(BM_ConnectionParseAndRead);

void BM_ConnectionWrite(benchmark::State& state)
{
    const Connection c = Connection::fromJson(Json::parse(typicalEntryText()));
    for (auto _ : state)
        benchmark::DoNotOptimize(c.toJson().dump());
}
BENCHMARK(BM_ConnectionWrite);

void BM_ConnectionClone(benchmark::State& state)
{
    const Connection c = Connection::fromJson(Json::parse(typicalEntryText()));
    for (auto _ : state)
        benchmark::DoNotOptimize(Connection(c));
}
BENCHMARK(BM_ConnectionClone);

} // namespace



namespace {

// Entry texts made from the full entry fixture, whose values are of the kinds and sizes
// stored entries carry.
Json fullFixture()
{
    QFile file(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/models/connection-full.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("connection-full.json is missing");
    const QByteArray bytes = file.readAll();
    return Json::parse(bytes.constBegin(), bytes.constEnd());
}

Json withoutNulls(const Json& v)
{
    if (v.is_object()) {
        Json out = Json::object();
        for (const auto& [key, value] : v.items())
            if (!value.is_null())
                out[key] = withoutNulls(value);
        return out;
    }
    if (v.is_array()) {
        Json out = Json::array();
        for (const auto& e : v)
            out.push_back(withoutNulls(e));
        return out;
    }
    return v;
}

// A realistic entry of about 2.5 KB: the values that are set (nulls left out, as the
// back ends send them), without the sub-entries, the embedded image and the events.
std::string realisticEntryText()
{
    Json entry = withoutNulls(Connection::fromJson(fullFixture()).toJson());
    for (const char* key : {"Children", "Image", "Events"})
        entry.erase(key);
    return entry.dump();
}

// What the writer makes of an entry: all 535 keys, nulls included.
std::string fullEntryText()
{
    return Connection::fromJson(fullFixture()).toJson().dump();
}

using TextMaker = std::string (*)();

// Today's floor of the Json path: parsing the text into a Json tree, nothing more.
void BM_EntryTextToJsonTreeOnly(benchmark::State& state, TextMaker make)
{
    const std::string text = make();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(text));
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes"] = double(text.size());
}

// The Json path: a Json tree, then the record read from it.
void BM_EntryTextViaJsonTree(benchmark::State& state, TextMaker make)
{
    const std::string text = make();
    for (auto _ : state)
        benchmark::DoNotOptimize(Connection::fromJson(Json::parse(text)));
    state.SetItemsProcessed(state.iterations());
}

// The text reader: the text straight into the record.
void BM_EntryTextToConnection(benchmark::State& state, TextMaker make)
{
    const std::string text = make();
    for (auto _ : state)
        benchmark::DoNotOptimize(Connection::fromText(text));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_EntryTextToJsonTreeOnly, realistic, &realisticEntryText);
BENCHMARK_CAPTURE(BM_EntryTextViaJsonTree, realistic, &realisticEntryText);
BENCHMARK_CAPTURE(BM_EntryTextToConnection, realistic, &realisticEntryText);
BENCHMARK_CAPTURE(BM_EntryTextToJsonTreeOnly, full535, &fullEntryText);
BENCHMARK_CAPTURE(BM_EntryTextViaJsonTree, full535, &fullEntryText);
BENCHMARK_CAPTURE(BM_EntryTextToConnection, full535, &fullEntryText);

void BM_JsonParseOnly(benchmark::State& state)
{
    const std::string text = typicalEntryText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(text));
}
BENCHMARK(BM_JsonParseOnly);

void BM_UnorderedJsonParseOnly(benchmark::State& state)
{
    const std::string text = typicalEntryText();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(BM_UnorderedJsonParseOnly);
} // namespace
BENCHMARK_MAIN();
