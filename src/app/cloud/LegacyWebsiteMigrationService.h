#pragma once

#include "cloud/CloudPort.h"
#include "models/DecryptedEntry.h"
#include "models/Vault.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Size classes of a converted-entry count, as reported to the usage telemetry.
enum class EntryCountBucket { Small, Medium, Large, VeryLarge };
EntryCountBucket entryCountBucketOf(int count);
QString entryCountBucketLabel(EntryCountBucket bucket);

// Converts the legacy website entries of a cloud vault into web-browser entries in the
// background, after the vault's entries were loaded, as far as the user may edit them.
// A failed entry stays as it is and is tried again on the next load of the vault.
class LegacyWebsiteMigrationService {
public:
    static constexpr int kMaxWorkers = 16;
    // Saves one converted entry: the entry as the back end stored it, or none on failure.
    using SaveEntry = std::function<QCoro::Task<std::optional<models::DecryptedEntry>>(models::DecryptedEntry)>;

    // Converts and saves the vault's legacy websites, up to kMaxWorkers at a time; the
    // listed entries get the converted settings. Returns the number saved; 0 offline,
    // for a vault without id, while another run for the vault is going on, or on failure.
    static QCoro::Task<int> migrateCloudVault(CloudUserInfo user,
                                              QList<std::shared_ptr<models::DecryptedEntry>> entries, bool offline,
                                              SaveEntry save, models::Vault vault);

    // Vaults whose run is going on (tests check that every way out releases them).
    static bool isInFlight(const QString& vaultId);

private:
    static QCoro::Task<int> runPool(QList<std::shared_ptr<models::DecryptedEntry>> candidates, SaveEntry save);
    static QCoro::Task<bool> convertOne(std::shared_ptr<models::DecryptedEntry> entry, SaveEntry save);
    static void report(int converted, int candidates, const models::Vault& vault);
};
