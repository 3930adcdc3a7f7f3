// The JSON helpers stand in front of every stored and transported document, so
// clean text must pass without copies and damaged text in one linear pass.
#include "core/StringHelper.h"

#include <benchmark/benchmark.h>

namespace {
QString document(int entries, bool damaged)
{
    QString text = QStringLiteral("[");
    for (int i = 0; i < entries; ++i) {
        text += QStringLiteral(R"({"Id": %1, "Name": "entry %1", "Password": "p%1", "Tags": ["a", "b",]},)").arg(i);
        if (damaged) {
            text += QChar(0x00A0);
            text += QLatin1Char('\n');
        }
    }
    return text + QStringLiteral("]");
}

void decode(benchmark::State& state, bool damaged)
{
    const QString text = document(static_cast<int>(state.range(0)), damaged);
    for (auto _ : state) {
        benchmark::DoNotOptimize(StringHelper::jsonDecodeSafe(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size() * 2);
}

void BM_JsonDecodeClean(benchmark::State& state) { decode(state, false); }
void BM_JsonDecodeDamaged(benchmark::State& state) { decode(state, true); }

void BM_JsonEncode(benchmark::State& state)
{
    const Json value = StringHelper::jsonDecodeSafe(document(static_cast<int>(state.range(0)), false));
    for (auto _ : state) {
        benchmark::DoNotOptimize(StringHelper::jsonEncodeSafe(value));
    }
}
} // namespace

BENCHMARK(BM_JsonDecodeClean)->Arg(100)->Arg(10000);
BENCHMARK(BM_JsonDecodeDamaged)->Arg(100)->Arg(10000);
BENCHMARK(BM_JsonEncode)->Arg(100)->Arg(10000);
BENCHMARK_MAIN();
