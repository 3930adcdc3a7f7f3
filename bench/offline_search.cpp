// The offline keyword search over a data source's local store holding a generated cloud
// vault of 50,000 entries (stored as the entry cache stores them, data encrypted under the
// company key). The timed step is one search for a word that about 1 % of the names hold;
// its hits are decrypted. Reports the entries scanned per second and the number of hits.
#include "fakes/CloudVaultGenerator.h"
#include "fakes/FakeCloudService.h"
#include "crypto/CryptoUtils.h"
#include "stores/LocalDatabaseService.h"
#include "stores/OfflineKeywordSearch.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kEntries = 50'000;
const QString kApp = QStringLiteral("bench-cloud");

template <class T>
T run(QCoro::Task<T>&& task)
{
    return QCoro::waitFor(std::move(task));
}

void run(QCoro::Task<void>&& task)
{
    QCoro::waitFor(std::move(task));
}

struct Fixture {
    QTemporaryDir home;
    BusinessApplication app;
    QByteArray companyKey;
    QString keyword;
    qint64 stored = 0;

    Fixture()
    {
        for (const char* var : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(var, home.path().toLocal8Bit());
        CloudVaultGenerator::Options options;
        options.entryCount = kEntries;
        const Json fixture = CloudVaultGenerator::generate(options);
        FakeCloudService service(fixture);
        companyKey = service.companyKey();

        app.id = kApp;
        app.name = QStringLiteral("Bench");
        run(LocalDatabaseService::openBusinessInstance(kApp));
        const Json& vaultJson = fixture["vaults"][0];
        models::Vault vault;
        vault.setId(QString::fromStdString(vaultJson["id"].get<std::string>()));
        vault.setName(QString::fromStdString(vaultJson["name"].get<std::string>()));
        run(LocalDatabaseService::putVault(LocalDatabaseService::AnyVault(vault), kApp));

        // The word closest to 1 % of the names.
        QHash<QString, int> words;
        QList<std::optional<models::Entry>> entries;
        for (const Json& stored : service.storedEntries(*vault.id())) {
            models::Entry entry = models::Entry::fromJson(stored);
            if (const auto* meta = entry.metadata())
                for (const QString& word : meta->name().value_or(QString()).toLower().split(QLatin1Char(' ')))
                    if (word.size() > 3)
                        ++words[word];
            entries.append(entry);
        }
        stored = entries.size();
        run(LocalDatabaseService::putEntries(vault.id(), entries, app));
        double best = 1e9;
        for (auto it = words.cbegin(); it != words.cend(); ++it) {
            const double distance = std::abs(it.value() - stored / 100.0);
            if (distance < best) {
                best = distance;
                keyword = it.key();
            }
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_OfflineKeywordSearch(benchmark::State& state)
{
    Fixture& f = fixture();
    qint64 hits = 0;
    for (auto _ : state) {
        const QList<OfflineSearchHit> found = run(OfflineKeywordSearch::search(f.app, f.keyword));
        hits = 0;
        for (const OfflineSearchHit& hit : found) {
            const auto plain = run(CryptoUtils::decryptData(CryptoValue(hit.entry.data().value_or(QString())),
                                                            CryptoValue(f.companyKey)));
            hits += plain ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["entries_per_second"] =
        benchmark::Counter(double(f.stored) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["hits"] = double(hits);
    state.SetLabel(("keyword \"" + f.keyword + "\"").toStdString());
}
BENCHMARK(BM_OfflineKeywordSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
