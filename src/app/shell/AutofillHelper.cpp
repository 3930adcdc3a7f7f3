#include "shell/AutofillHelper.h"

#include "cloud/CloudPort.h"
#include "core/AppUtils.h"
#include "core/Json.h"
#include "core/LogHelper.h"
#include "core/StringHelper.h"
#include "http/BusinessRequests.h"
#include "http/OSTRELHttpRequests.h"
#include "http/TokenStorageHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace {

std::mutex& servicesMutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<AutofillVaultServices>& servicesSlot()
{
    static std::shared_ptr<AutofillVaultServices> services;
    return services;
}

QString join(const QString& a, const QString& b)
{
    return a + QLatin1Char('/') + b;
}

// Raises with the path when a file-system entry cannot be removed.
void removeEntry(const QFileInfo& info)
{
    bool removed = false;
    if (info.isSymLink() || info.isFile()) {
        removed = QFile::remove(info.absoluteFilePath());
    } else if (info.isDir()) {
        removed = QDir(info.absoluteFilePath()).removeRecursively();
    } else {
        return;
    }
    if (!removed) {
        throw std::runtime_error(("cannot delete " + info.absoluteFilePath()).toStdString());
    }
}

void removeIfExists(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        removeEntry(info);
    }
}

// More than one plain file directly in the folder; folders do not count.
bool holdsMoreThanOneFile(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        return false;
    }
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size() > 1;
}

bool refuse(const QString& operation, const QString& what)
{
    LogHelper::writeInLog(QStringLiteral("[AUTOFILL] ") + operation + QStringLiteral(": refused an unsafe ") + what);
    return false;
}

Json decodeBody(const PlainResponse& response)
{
    return StringHelper::jsonDecodeSafe(QString::fromUtf8(response.body));
}

QString lowerName(const std::optional<QString>& name)
{
    return name.value_or(QString()).toLower();
}

} // namespace

void AutofillVaultServices::set(std::shared_ptr<AutofillVaultServices> services)
{
    std::lock_guard lock(servicesMutex());
    servicesSlot() = std::move(services);
}

std::shared_ptr<AutofillVaultServices> AutofillVaultServices::get()
{
    std::lock_guard lock(servicesMutex());
    return servicesSlot();
}

// ---- writers

QCoro::Task<std::pair<bool, int>> AutofillHelper::createBusinessAutofillFiles(BusinessApplication)
{
    co_return std::pair<bool, int>{false, 0};
}

QCoro::Task<> AutofillHelper::syncOstrelAutofillFilesSilent(OstrelApplication)
{
    co_return;
}

QCoro::Task<> AutofillHelper::deleteBusinessAutofillEntry(Json)
{
    co_return;
}

// ---- sync cancellation

QSet<QString>& AutofillHelper::cancelledSyncAppIds()
{
    static QSet<QString> ids;
    return ids;
}

void AutofillHelper::cancelAutofillSync(const std::optional<QString>& appId)
{
    if (appId && !appId->isEmpty()) {
        cancelledSyncAppIds().insert(*appId);
    }
}

void AutofillHelper::resumeAutofillSync(const std::optional<QString>& appId)
{
    if (appId && !appId->isEmpty()) {
        cancelledSyncAppIds().remove(*appId);
    }
}

bool AutofillHelper::isAutofillSyncCancelled(const QString& appId)
{
    return cancelledSyncAppIds().contains(appId);
}

// ---- folders

QString AutofillHelper::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool AutofillHelper::isSafePathPart(const QString& id)
{
    return !id.isEmpty() && id != QStringLiteral(".") && id != QStringLiteral("..") &&
           !id.contains(QLatin1Char('/')) && !id.contains(QLatin1Char('\\')) && !id.contains(QChar(u'\0'));
}

void AutofillHelper::deleteDirectoryExceptSubdir(const QString& folder, const QString& keptPath)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        throw std::runtime_error(("cannot list " + folder).toStdString());
    }
    const QString kept = QFileInfo(keptPath).absoluteFilePath();
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.absoluteFilePath() == kept) {
            continue;
        }
        removeEntry(entry);
    }
}

QCoro::Task<bool> AutofillHelper::deleteAutofillFiles(QString userId, std::optional<BusinessApplication> businessApp,
                                                       bool isOstrel)
{
    if (!isOstrel && !businessApp) {
        co_return false;
    }
    if (!isSafePathPart(userId)) {
        refuse(QStringLiteral("deleteAutofillFiles"), QStringLiteral("user id"));
        co_return false;
    }
    const QString documents = documentsFolder();
    if (isOstrel) {
        removeIfExists(join(join(documents, kOstrelFolder), userId));
        removeIfExists(join(join(documents, kOstrelPasskeysFolder), userId));
        co_return false;
    }
    for (const QString& root : {kBusinessFolder, kBusinessPasskeysFolder}) {
        const QString folder = join(join(documents, root), userId);
        const QFileInfo info(folder);
        // A linked folder is not emptied: its entries live somewhere else.
        if (info.isDir() && !info.isSymLink()) {
            deleteDirectoryExceptSubdir(folder, join(folder, userId));
        }
    }
    co_return false;
}

QCoro::Task<bool> AutofillHelper::deleteAutofillVaultFile(QString vaultId, QString userId)
{
    if (!isSafePathPart(vaultId) || !isSafePathPart(userId)) {
        refuse(QStringLiteral("deleteAutofillVaultFile"), QStringLiteral("vault or user id"));
        co_return false;
    }
    const QString documents = documentsFolder();
    removeIfExists(join(join(join(documents, kBusinessFolder), userId), vaultId));
    removeIfExists(join(join(join(documents, kBusinessPasskeysFolder), userId), vaultId));
    co_return false;
}

QCoro::Task<bool> AutofillHelper::deleteAutofillOstrelVaultFile(QString vaultIdString, QString userId)
{
    if (!isSafePathPart(vaultIdString) || !isSafePathPart(userId)) {
        refuse(QStringLiteral("deleteAutofillOstrelVaultFile"), QStringLiteral("vault or user id"));
        co_return false;
    }
    const QString documents = documentsFolder();
    removeIfExists(join(join(join(documents, kOstrelFolder), userId), vaultIdString));
    removeIfExists(join(join(join(documents, kOstrelPasskeysFolder), userId), vaultIdString));
    co_return false;
}

QCoro::Task<> AutofillHelper::cleanAllAutofillFiles()
{
    const QString documents = documentsFolder();
    if (documents.isEmpty()) {
        co_return;
    }
    const QFileInfo personal(join(documents, kPersonalFile));
    if (personal.isFile()) {
        removeEntry(personal);
    }
    removeIfExists(join(documents, kOstrelFolder));
    removeIfExists(join(documents, kBusinessFolder));
    const QDir dir(documents);
    if (!dir.exists()) {
        co_return;
    }
    // Only the entry's own name counts, never the documents folder's path.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name.contains(QStringLiteral("autofill")) && !name.contains(QStringLiteral("global"))) {
            removeEntry(entry);
        }
    }
}

QCoro::Task<> AutofillHelper::cleanAllAutofillFilesForBusiness()
{
    const QString documents = documentsFolder();
    if (!documents.isEmpty()) {
        removeIfExists(join(documents, kBusinessFolder));
    }
    co_return;
}

bool AutofillHelper::businessAutofillFilesExists(const BusinessApplication& app) const
{
    const QString userId = app.userId.value_or(QString());
    if (!isSafePathPart(userId)) {
        return false;
    }
    const QString documents = documentsFolder();
    return holdsMoreThanOneFile(join(join(documents, kBusinessFolder), userId)) ||
           holdsMoreThanOneFile(join(join(documents, kBusinessPasskeysFolder), userId));
}

bool AutofillHelper::ostrelAutofillFilesExists(const OstrelApplication& app) const
{
    const QString userId = app.userID.value_or(QString());
    if (!isSafePathPart(userId)) {
        return false;
    }
    const QString documents = documentsFolder();
    return holdsMoreThanOneFile(join(join(documents, kOstrelFolder), userId)) ||
           holdsMoreThanOneFile(join(join(documents, kOstrelPasskeysFolder), userId));
}

// ---- cloud vault lists

HttpHeaders AutofillHelper::cloudHeaders()
{
    HttpHeaders headers;
    headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    headers.set(QStringLiteral("Accept"), QStringLiteral("application/json, text/plain, */*"));
    headers.set(QStringLiteral("varnex-platform"), QStringLiteral("10"));
    return headers;
}

QCoro::Task<PlainResponse> AutofillHelper::get(QString path, HttpHeaders headers, BusinessApplication app)
{
    PlainResponse response = co_await BusinessRequests::get(path, headers, cloudAppInfoOf(app), app.url);
    co_return response;
}

namespace {

QCoro::Task<HttpHeaders> versionedCloudHeaders(HttpHeaders headers)
{
    headers.set(QStringLiteral("varnex-platform-version"), co_await AppUtils::getApplicationVersion());
    co_return headers;
}

} // namespace

QCoro::Task<std::optional<models::SystemSettings>> AutofillHelper::getSystemSettings(BusinessApplication app)
{
    const HttpHeaders headers = co_await versionedCloudHeaders(cloudHeaders());
    const PlainResponse response = co_await get(QStringLiteral("/system-settings"), headers, app);
    if (response.status != 200) {
        co_return std::nullopt;
    }
    const Json body = decodeBody(response);
    if (!body.is_object()) {
        co_return std::nullopt;
    }
    try {
        models::SystemSettings settings = models::SystemSettings::fromJson(body);
        co_return settings;
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("[BUSINESS AUTOFILL] /system-settings parse failed for app ") +
                              app.id.value_or(QString()) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<models::AuthenticatedUser>> AutofillHelper::getCurrentUser(BusinessApplication app)
{
    const QString appId = app.id.value_or(QString());
    const HttpHeaders headers = co_await versionedCloudHeaders(cloudHeaders());
    const PlainResponse response = co_await get(QStringLiteral("/users/current"), headers, app);
    if (response.status != 200) {
        LogHelper::writeInLog(QStringLiteral("[BUSINESS AUTOFILL] /users/current failed with status ") +
                              QString::number(response.status) + QStringLiteral(" for app ") + appId);
        co_return std::nullopt;
    }
    try {
        const Json body = decodeBody(response);
        if (!body.is_object()) {
            throw std::runtime_error("the answer is not a JSON object");
        }
        models::AuthenticatedUser user = models::AuthenticatedUser::fromJson(body);
        co_return user;
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("[BUSINESS AUTOFILL] /users/current parse failed for app ") + appId +
                              QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<models::Vault>>> AutofillHelper::getAllBusinessVaults(BusinessApplication app)
{
    const QString appId = app.id.value_or(QString());
    const HttpHeaders headers = co_await versionedCloudHeaders(cloudHeaders());
    const PlainResponse response = co_await get(QStringLiteral("/vaults"), headers, app);
    if (response.status != 200) {
        // The status only: a failed answer may echo what was asked.
        LogHelper::writeInLog(QStringLiteral("[BUSINESS AUTOFILL] /vaults failed with status ") +
                              QString::number(response.status) + QStringLiteral(" for app ") + appId);
        co_return std::nullopt;
    }
    try {
        const Json body = decodeBody(response);
        if (!body.is_array()) {
            throw std::runtime_error("the vault list is not a JSON list");
        }
        QList<models::Vault> vaults;
        for (const Json& item : body) {
            vaults.append(models::Vault::fromJson(item));
        }
        const std::optional<models::SystemSettings> settings = co_await getSystemSettings(app);
        const std::optional<models::AuthenticatedUser> user = co_await getCurrentUser(app);
        if (!user) {
            LogHelper::writeInLog(QStringLiteral("[BUSINESS AUTOFILL] Current user unresolved for app ") + appId +
                                  QStringLiteral(": vault permissions can't be evaluated"));
            co_return std::nullopt;
        }
        const auto services = AutofillVaultServices::get();
        if (!services) {
            throw std::runtime_error("the vault services are not available");
        }
        const std::optional<QString> userVaultId = user->vaultId();
        if (settings && settings->allowUserVault().value_or(false) &&
            !services->isUserVaultAvailable(*settings, *user)) {
            vaults.removeIf([&](const models::Vault& v) { return v.isOwnUserVault(userVaultId); });
        }
        vaults.removeIf([](const models::Vault& v) { return !v.isOfflineEligible(); });
        vaults.removeIf([](const models::Vault& v) { return v.isSystemVault(); });
        vaults.removeIf([&](const models::Vault& v) { return !services->canAddEntries(v); });
        vaults.removeIf([](const models::Vault& v) { return v.state().value_or(0) != models::Vault::kActive; });
        co_return vaults;
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Error VaultServiceV3.getAll: ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<models::Vault>>> AutofillHelper::getSelectorVaults(BusinessApplication app)
{
    const std::optional<QList<models::Vault>> all = co_await getAllBusinessVaults(app);
    if (!all) {
        co_return std::nullopt;
    }
    QList<models::Vault> shared;
    for (const models::Vault& v : *all) {
        if (v.type().value_or(models::Vault::kSharedVault) == models::Vault::kSharedVault &&
            v.state().value_or(0) == models::Vault::kActive) {
            shared.append(v);
        }
    }
    std::stable_sort(shared.begin(), shared.end(), [](const models::Vault& a, const models::Vault& b) {
        return lowerName(a.name()) < lowerName(b.name());
    });
    const std::optional<models::AuthenticatedUser> user = co_await getCurrentUser(app);
    QList<models::Vault> result;
    if (user) {
        const std::optional<QString> userVaultId = user->vaultId();
        for (const models::Vault& v : *all) {
            if (v.isOwnUserVault(userVaultId)) {
                result.append(v);
                break;
            }
        }
    }
    result.append(shared);
    co_return result;
}

// ---- server vault lists

QCoro::Task<std::optional<QList<models::OstrelVault>>> AutofillHelper::getAllOstrelVaults(OstrelApplication app,
                                                                                         bool verbose)
{
    const QString appId = app.id.value_or(QString());
    TokenStorageHelper tokenStorage;
    const std::optional<Json> tokens = co_await tokenStorage.getTokens(appId);
    QString accessToken;
    if (tokens && tokens->is_object() && tokens->contains("accessToken") && (*tokens)["accessToken"].is_string()) {
        accessToken = QString::fromStdString((*tokens)["accessToken"].get<std::string>());
    }
    HttpHeaders headers;
    headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    headers.set(QStringLiteral("Accept"), QStringLiteral("application/json, text/plain, */*"));
    headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + accessToken);
    const std::optional<PlainResponse> response = co_await OSTRELHttpRequests::get(
        app.serverUrl.value_or(QString()) + QStringLiteral("/api/security/repositories"), headers);

    if (!response || response->status != 200) {
        // The status only, never the body: it may hold what the server was asked.
        LogHelper::writeInLog(QStringLiteral("Request to api/security/repositories failed with status code ") +
                              (response ? QString::number(response->status) : QStringLiteral("none")));
    } else {
        const Json body = decodeBody(*response);
        if (body.is_null() || body.is_discarded()) {
            LogHelper::writeInLog(QStringLiteral(
                "Error decoding json from api/security/repositories request in AutofillHelper -> getAllOstrelVaults."));
        } else if (!body.is_object() || !body.contains("result") || !body["result"].is_number() ||
                   body["result"].get<double>() != 1) {
            LogHelper::writeInLog(QStringLiteral(
                "SaveResult received from api/security/repositories request in AutofillHelper -> getAllOstrelVaults."));
        } else {
            const auto services = AutofillVaultServices::get();
            std::optional<Json> account;
            if (services) {
                account = co_await services->getUserAccount(app);
            }
            if (!account) {
                LogHelper::writeInLog(
                    QStringLiteral("Can't get the current user in AutofillHelper -> getAllOstrelVaults."));
                co_return std::nullopt;
            }
            QList<models::OstrelVault> kept;
            QStringList skippedOffline;
            QList<models::OstrelVault> read;
            const Json data = body.value("data", Json::array());
            try {
                if (data.is_array()) {
                    for (const Json& item : data) {
                        if (item.is_object()) {
                            read.append(models::OstrelVault::fromJson(item));
                        }
                    }
                }
            } catch (const std::exception& e) {
                // A vault the record reader refuses spoils the whole answer.
                LogHelper::writeInLog(QStringLiteral("Error decoding json from api/security/repositories request in "
                                                     "AutofillHelper -> getAllOstrelVaults: ") +
                                      QString::fromUtf8(e.what()));
                read.clear();
                LogHelper::writeInLog(
                    QStringLiteral("No accessible vaults found in AutofillHelper -> getAllOstrelVaults."));
                co_return std::nullopt;
            }
            {
                for (const models::OstrelVault& vault : read) {
                    // The server leaves the flag out for vaults that are allowed offline.
                    if (!vault.isAllowedOffline().value_or(true)) {
                        skippedOffline << vault.name().value_or(QString());
                        continue;
                    }
                    if (vault.id().value_or(QString()).compare(QString::fromLatin1(models::OstrelVault::kSystemVaultId),
                                                               Qt::CaseInsensitive) == 0) {
                        continue;
                    }
                    if (vault.id().value_or(QString()).isEmpty()) {
                        continue;
                    }
                    kept.append(vault);
                }
            }
            if (verbose && !skippedOffline.isEmpty()) {
                LogHelper::writeAdvanced(QStringLiteral("[OSTREL AUTOFILL] ") + QString::number(skippedOffline.size()) +
                                         QStringLiteral(" vault(s) skipped (not allowed offline): ") +
                                         skippedOffline.join(QStringLiteral(", ")));
            }
            co_return kept;
        }
    }
    LogHelper::writeInLog(QStringLiteral("No accessible vaults found in AutofillHelper -> getAllOstrelVaults."));
    co_return std::nullopt;
}

QList<models::OstrelVault> AutofillHelper::orderOstrelSelectorVaults(QList<models::OstrelVault> vaults)
{
    std::stable_sort(vaults.begin(), vaults.end(), [](const models::OstrelVault& a, const models::OstrelVault& b) {
        return lowerName(a.name()) < lowerName(b.name());
    });
    const auto isPrivate = [](const models::OstrelVault& v) { return v.isPrivate().value_or(false); };
    const auto first = std::find_if(vaults.begin(), vaults.end(), isPrivate);
    if (first == vaults.end()) {
        return vaults;
    }
    const models::OstrelVault head = *first;
    vaults.removeIf(isPrivate);
    vaults.prepend(head);
    return vaults;
}

QCoro::Task<std::optional<QList<models::OstrelVault>>> AutofillHelper::getOstrelSelectorVaults(OstrelApplication app,
                                                                                              bool verbose)
{
    const std::optional<QList<models::OstrelVault>> all = co_await getAllOstrelVaults(app, verbose);
    if (!all) {
        co_return std::nullopt;
    }
    QList<models::OstrelVault> ordered = orderOstrelSelectorVaults(*all);
    co_return ordered;
}
