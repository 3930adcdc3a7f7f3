#pragma once

#include "models/BusinessApplication.h"
#include "models/Entry.h"
#include "models/OstrelApplication.h"
#include "stores/ObjectBoxService.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>

// One entry of a data source's local store whose name holds the keyword, with its vault.
// A server entry carries its data decrypted; a cloud entry carries it as stored (the
// cloud search decrypts it with the company key).
struct OfflineSearchHit {
    ObjectBoxService::AnyVault vault;
    models::Entry entry;
};

// The offline keyword search over one data source's cached entries: every stored entry
// that the data source's offline period still keeps and whose name, folded (lower case,
// no diacritics, trimmed), contains the folded keyword. The names are compared on the
// worker pool; only the hits are read whole and, for a server, decrypted. Hits keep the
// storage order; an entry whose vault is not stored is left out, and so are the entries
// of a server's system vault. Expired entries are skipped, never removed.
class OfflineKeywordSearch {
public:
    OfflineKeywordSearch() = delete;

    static inline const QString kSystemVaultId = QStringLiteral("00000000-0000-0000-0000-000000910ba1");
    static inline const QString kPrivateVaultKey = QStringLiteral("lblPrivateVault");

    static QCoro::Task<QList<OfflineSearchHit>> search(BusinessApplication application, QString keyword);
    static QCoro::Task<QList<OfflineSearchHit>> search(OstrelApplication application, QString keyword);

    // The form both sides of the comparison take.
    static QString fold(const QString& text);
    // The name a server vault with an empty name is shown under; the key itself while no
    // translation is registered.
    static void setTranslator(std::function<QString(const QString& key)> translate);
};
