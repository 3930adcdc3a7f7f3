#pragma once

#include "core/JsonFwd.h"
#include "http/HttpTypes.h"
#include "models/AuthenticatedUser.h"
#include "models/BusinessApplication.h"
#include "models/OstrelApplication.h"
#include "models/SystemSettings.h"
#include "models/Vault.h"
#include "models/ostrel/OstrelVault.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

// What the autofill vault lists need of the vault model, the cloud permissions and
// the server account service. Start-up registers the implementation; without one the
// cloud list fails (logged, no list) and the server list finds no current user.
class AutofillVaultServices {
public:
    virtual ~AutofillVaultServices() = default;
    // Whether the user's own vault is available under these system settings.
    virtual bool isUserVaultAvailable(const models::SystemSettings& settings, const models::AuthenticatedUser& user) = 0;
    // Whether the user may add entries to the vault.
    virtual bool canAddEntries(const models::Vault& vault) = 0;
    // The signed-in account of a server data source, or none.
    virtual QCoro::Task<std::optional<Json>> getUserAccount(OstrelApplication app) = 0;

    static void set(std::shared_ptr<AutofillVaultServices> services);
    static std::shared_ptr<AutofillVaultServices> get();
};

// The autofill folders of the signed-in users, below the documents folder:
// "business-autofill/<user>" and "business-autofill-passkeys/<user>" per cloud user,
// "ostrel-autofill/<user>" and "ostrel-autofill-passkeys/<user>" per server user,
// "personal-autofill", and any other entry whose name holds "autofill" but not
// "global". This program writes no autofill file: the writers complete at once.
// Removal never leaves those roots: an id that is empty, ".", "..", or holds "/",
// "\" or NUL is refused and logged. File-system errors reach the caller.
class AutofillHelper {
public:
    // ---- writers (no files on this platform)
    QCoro::Task<std::pair<bool, int>> createBusinessAutofillFiles(BusinessApplication app);
    QCoro::Task<> syncOstrelAutofillFilesSilent(OstrelApplication app);
    QCoro::Task<> deleteBusinessAutofillEntry(Json entry);

    // ---- sync cancellation, process-wide
    static void cancelAutofillSync(const std::optional<QString>& appId);
    static void resumeAutofillSync(const std::optional<QString>& appId);
    static bool isAutofillSyncCancelled(const QString& appId);

    // ---- removal
    QCoro::Task<bool> deleteAutofillFiles(QString userId, std::optional<BusinessApplication> businessApp = std::nullopt,
                                          bool isOstrel = false);
    // Empties the folder except the entry at keptPath. Files and folders go (folders
    // with everything in them, links as links); other kinds stay.
    static void deleteDirectoryExceptSubdir(const QString& folder, const QString& keptPath);
    QCoro::Task<bool> deleteAutofillVaultFile(QString vaultId, QString userId);
    QCoro::Task<bool> deleteAutofillOstrelVaultFile(QString vaultIdString, QString userId);
    QCoro::Task<> cleanAllAutofillFiles();
    QCoro::Task<> cleanAllAutofillFilesForBusiness();

    // ---- existence: more than one plain file directly in the user's autofill or
    // passkey folder
    bool businessAutofillFilesExists(const BusinessApplication& app) const;
    bool ostrelAutofillFilesExists(const OstrelApplication& app) const;

    // ---- vault lists offered for autofill
    QCoro::Task<std::optional<QList<models::Vault>>> getSelectorVaults(BusinessApplication app);
    QCoro::Task<std::optional<QList<models::Vault>>> getAllBusinessVaults(BusinessApplication app);
    QCoro::Task<std::optional<models::AuthenticatedUser>> getCurrentUser(BusinessApplication app);
    QCoro::Task<std::optional<models::SystemSettings>> getSystemSettings(BusinessApplication app);
    QCoro::Task<PlainResponse> get(QString path, HttpHeaders headers, BusinessApplication app);
    QCoro::Task<std::optional<QList<models::OstrelVault>>> getOstrelSelectorVaults(OstrelApplication app,
                                                                                   bool verbose = false);
    QCoro::Task<std::optional<QList<models::OstrelVault>>> getAllOstrelVaults(OstrelApplication app, bool verbose);

    // The order of the server selector: by name in lower case; the first private
    // vault (in that order) at the head and the other private ones left out.
    static QList<models::OstrelVault> orderOstrelSelectorVaults(QList<models::OstrelVault> vaults);

    // The documents folder the autofill folders live in.
    static QString documentsFolder();
    // Whether an id may name a folder or file below an autofill root.
    static bool isSafePathPart(const QString& id);

    static inline const QString kBusinessFolder = QStringLiteral("business-autofill");
    static inline const QString kBusinessPasskeysFolder = QStringLiteral("business-autofill-passkeys");
    static inline const QString kOstrelFolder = QStringLiteral("ostrel-autofill");
    static inline const QString kOstrelPasskeysFolder = QStringLiteral("ostrel-autofill-passkeys");
    static inline const QString kPersonalFile = QStringLiteral("personal-autofill");

private:
    static HttpHeaders cloudHeaders();
    static QSet<QString>& cancelledSyncAppIds();
};
