#include "stores/OfflineKeywordSearch.h"

#include "core/Clock.h"
#include "core/LogHelper.h"
#include "crypto/CryptoUtils.h"
#include "models/ModelHelper.h"
#include "stores/CloudEntityMapper.h"
#include "stores/ObjectBoxEntities.h"

#include <QCoroFuture>
#include <QHash>
#include <QtConcurrent>

#include <limits>

using objectdb::Object;
using StorePtr = ObjectBoxService::StorePtr;

namespace {

constexpr qint64 kDayMs = 24LL * 3600 * 1000;

std::function<QString(const QString&)>& translatorSlot()
{
    static std::function<QString(const QString&)> translate;
    return translate;
}

// What the scan needs of one stored entry: its row and the name of its metadata.
struct Candidate {
    Object row;
    QString name;
    qint64 cachedAtMs = 0;
};

// Reads the entries with their names in one read transaction, then keeps, on the worker
// pool, those the period keeps and whose folded name holds the folded keyword.
QCoro::Task<QList<Object>> matchingRows(StorePtr store, QString keyword, std::optional<qint64> periodDays)
{
    QList<Candidate> candidates;
    store->runInTransaction(objectdb::TxMode::Read, [&] {
        QHash<qint64, QString> names;
        for (const Object& meta : store->getAll(OBEntryMetaData_::kEntityId))
            names.insert(meta.id(), meta.string(OBEntryMetaData_::name));
        const QList<Object> rows = store->getAll(OBEntry_::kEntityId);
        candidates.reserve(rows.size());
        for (const Object& row : rows)
            candidates.append({row, names.value(row.targetId(OBEntry_::metadata.propertyId)),
                               row.dateMs(OBEntry_::offlineCreationDate).value_or(0)});
    });
    const QString needle = OfflineKeywordSearch::fold(keyword);
    const qint64 cutoffMs =
        periodDays ? Clock::instance().nowLocal().toMSecsSinceEpoch() - *periodDays * kDayMs : std::numeric_limits<qint64>::min();
    // Folding the names is the costly part: it runs spread over the worker pool.
    // (The future is a named local: a temporary inside co_await can be destroyed twice.)
    QFuture<QList<Candidate>> filtering = QtConcurrent::run([candidates = std::move(candidates), needle, cutoffMs] {
        return QtConcurrent::blockingFiltered(candidates, [&](const Candidate& c) {
            return c.cachedAtMs >= cutoffMs && OfflineKeywordSearch::fold(c.name).contains(needle);
        });
    });
    const QList<Candidate> kept = co_await filtering;
    QList<Object> rows;
    rows.reserve(kept.size());
    for (const Candidate& c : kept)
        rows.append(c.row);
    co_return rows;
}

std::optional<qint64> periodOf(std::optional<qint64> configuredDays)
{
    if (!configuredDays)
        return 7;
    return *configuredDays == 0 ? 365 : *configuredDays;
}

} // namespace

QString OfflineKeywordSearch::fold(const QString& text)
{
    return models::ModelHelper::removeDiacritics(text.toLower()).trimmed();
}

void OfflineKeywordSearch::setTranslator(std::function<QString(const QString& key)> translate)
{
    translatorSlot() = std::move(translate);
}

QCoro::Task<QList<OfflineSearchHit>> OfflineKeywordSearch::search(BusinessApplication application, QString keyword)
{
    QList<OfflineSearchHit> hits;
    const QString appId = application.id.value_or(QString());
    const StorePtr store = co_await ObjectBoxService::getObjectBoxInstance(appId);
    if (!store)
        co_return hits;
    // Without stored settings nothing counts as expired.
    std::optional<qint64> period;
    const auto settings = co_await ObjectBoxService::getSystemSettings(appId);
    if (settings) {
        std::optional<qint64> days;
        if (const models::OfflineSettings* offline = settings->offlineSettings())
            days = offline->expirationDays();
        period = periodOf(days);
    }
    QList<Object> rows = co_await matchingRows(store, keyword, period);
    // Hits share few vaults: each is read from the store once per search.
    QHash<QString, std::optional<ObjectBoxService::AnyVault>> vaults;
    for (Object& row : rows) {
        models::Entry entry = CloudEntityMapper::entryFromOB(row);
        const QString vaultId = entry.vaultId().value_or(QString());
        auto known = vaults.constFind(vaultId);
        if (known == vaults.constEnd()) {
            std::optional<ObjectBoxService::AnyVault> read = co_await ObjectBoxService::getVault(vaultId, appId, false);
            known = vaults.insert(vaultId, std::move(read));
        }
        const std::optional<ObjectBoxService::AnyVault>& vault = *known;
        if (!vault)
            continue;
        hits.append({*vault, std::move(entry)});
    }
    co_return hits;
}

QCoro::Task<QList<OfflineSearchHit>> OfflineKeywordSearch::search(OstrelApplication application, QString keyword)
{
    QList<OfflineSearchHit> hits;
    const QString appId = application.id.value_or(QString());
    const StorePtr store = co_await ObjectBoxService::getObjectBoxInstance(appId);
    if (!store)
        co_return hits;
    std::optional<qint64> period;
    const auto settings = co_await ObjectBoxService::getDataSourceSettings(appId);
    if (settings)
        period = periodOf(settings->offlineModeExpiration());
    QList<Object> rows = co_await matchingRows(store, keyword, period);
    if (rows.isEmpty())
        co_return hits;
    const std::optional<QString> key = co_await ObjectBoxService::getLocalKey();
    for (Object& row : rows) {
        models::Entry entry = CloudEntityMapper::entryFromOB(row);
        std::optional<QString> plain;
        if (key && entry.data()) {
            CryptoValue cipher(*entry.data());
            CryptoValue keyValue(*key);
            plain = co_await CryptoUtils::decryptData(cipher, keyValue);
        }
        if (!plain) {
            LogHelper::writeInLog(QStringLiteral("A cached server entry could not be decrypted."), LogLevel::error);
            continue;
        }
        entry.setData(plain);
        auto vault = co_await ObjectBoxService::getVault(entry.vaultId().value_or(QString()), appId, true);
        if (!vault)
            continue;
        auto& server = std::get<models::OstrelVault>(*vault);
        if (server.idString().value_or(QString()).compare(kSystemVaultId, Qt::CaseInsensitive) == 0 ||
            server.id().value_or(QString()).compare(kSystemVaultId, Qt::CaseInsensitive) == 0)
            continue;
        if (server.name() && server.name()->isEmpty()) {
            QString shown = translatorSlot() ? translatorSlot()(kPrivateVaultKey) : QString();
            server.setName(shown.isEmpty() ? kPrivateVaultKey : shown);
        }
        hits.append({*vault, std::move(entry)});
    }
    co_return hits;
}
