// Resolving entries: opening a vault builds the resolved settings of every entry shown.
#include "models/ResolvedConnection.h"
#include "models/ResolvingEntry.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <vector>

using namespace models;

namespace {

class BenchEntry : public ResolvingEntry {
public:
    BenchEntry(QString name, Connection settings) : name_(std::move(name)), settings_(std::move(settings)) {}

    const Connection& settings() const { return settings_; }

    std::optional<QString> rawId() const override { return name_; }
    const Connection* rawConnection() const override { return &settings_; }
    std::optional<QString> rawName() const override { return name_; }
    std::optional<QString> rawParentId() const override { return std::nullopt; }
    std::optional<QString> resolvedName() const override { return name_; }
    std::optional<QString> vaultName() const override { return QStringLiteral("Vault"); }
    std::shared_ptr<const ResolvingEntry> parent() const override { return nullptr; }
    std::shared_ptr<const ResolvingEntry> getResolvedEntryById(const QString&) const override { return nullptr; }

private:
    QString name_;
    Connection settings_;
};

// 5,000 entries read from the full settings fixture, each with a few texts that hold
// variables so that substitution does real work.
std::vector<BenchEntry> entries()
{
    QFile file(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/models/connection-full.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const Connection full = Connection::fromJson(Json::parse(file.readAll().toStdString()));
    std::vector<BenchEntry> out;
    out.reserve(5000);
    for (int i = 0; i < 5000; ++i) {
        Connection settings = full;
        settings.setDescription(QStringLiteral("Connect to $HOST$ as $NAME$"));
        settings.setTabTitle(QStringLiteral("$NAME$ ($PORT$)"));
        out.emplace_back(QStringLiteral("entry %1").arg(i), std::move(settings));
    }
    return out;
}

void BM_ResolveFiveThousandEntries(benchmark::State& state)
{
    const std::vector<BenchEntry> all = entries();
    if (all.empty()) {
        state.SkipWithError("fixture not found");
        return;
    }
    for (auto _ : state) {
        for (const BenchEntry& entry : all) {
            ResolvedConnection twin(&entry.settings(), &entry);
            twin.init();
            benchmark::DoNotOptimize(twin);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(all.size()));
}
BENCHMARK(BM_ResolveFiveThousandEntries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
