#include "cloud/VaultServiceV3.h"

#include "cloud/BusinessEntriesService.h"
#include "core/LogHelper.h"
#include "core/PreferenceService.h"
#include "core/StringHelper.h"
#include "http/BusinessRequests.h"

#include <vector>

using models::Entry;
using models::Vault;

namespace {

QList<Vault> vaultsOf(const Json& body)
{
    if (!body.is_array())
        throw std::runtime_error("the vaults answer is not a list");
    QList<Vault> vaults;
    vaults.reserve(qsizetype(body.size()));
    for (const Json& item : body)
        vaults.append(Vault::fromJson(item));
    return vaults;
}

QList<Entry> entriesOf(const Json& body)
{
    if (!body.is_array())
        throw std::runtime_error("the entries answer is not a list");
    QList<Entry> entries;
    entries.reserve(qsizetype(body.size()));
    for (const Json& item : body)
        entries.append(Entry::fromJson(item));
    return entries;
}

} // namespace

VaultServiceV3::VaultServiceV3(QString prefix) : m_prefix(std::move(prefix)) {}

QCoro::Task<QList<Vault>> VaultServiceV3::getAll(BusinessApplication app)
{
    HttpHeaders headers = BusinessRequests::createHttpRequestHeader();
    std::optional<CloudAppInfo> info = cloudAppInfoOf(app);
    std::optional<QString> baseUrl = app.url;
    PlainResponse response = co_await BusinessRequests::get(m_prefix, headers, info, baseUrl);
    if (response.status != 200)
        co_return QList<Vault>{};
    try {
        co_return vaultsOf(StringHelper::jsonDecodeSafe(response.bodyText()));
    } catch (const std::exception& error) {
        LogHelper::writeInLog(QStringLiteral("Error VaultServiceV3.getAll: ") + QString::fromUtf8(error.what()));
    }
    co_return QList<Vault>{};
}

QCoro::Task<std::optional<Vault>> VaultServiceV3::getOne(std::optional<QString> vaultId,
                                                        std::optional<QString> providedBaseUrl)
{
    if (!vaultId)
        co_return std::nullopt;
    HttpHeaders headers = BusinessRequests::createHttpRequestHeader();
    QString path = m_prefix + QStringLiteral("/") + *vaultId;
    PlainResponse response = co_await BusinessRequests::get(path, headers, std::nullopt, providedBaseUrl);
    if (response.status != 200)
        co_return std::nullopt;
    Vault vault = Vault::fromJson(StringHelper::jsonDecodeSafe(response.bodyText()));
    if (models::VaultPermissions* permissions = vault.vaultPermissions()) {
        if (!permissions->users())
            permissions->setUsers(models::RecordList());
        if (!permissions->groups())
            permissions->setGroups(models::RecordList());
    }
    if (vault.isOfflineEligible())
        if (const auto port = CloudPort::get())
            co_await port->putVault(vault);
    co_return vault;
}

QCoro::Task<QList<Vault>> VaultServiceV3::getPublicVaults()
{
    HttpHeaders headers = BusinessRequests::createHttpRequestHeader();
    QString path = m_prefix + QStringLiteral("/public");
    PlainResponse response = co_await BusinessRequests::get(path, headers);
    if (response.status != 200)
        co_return QList<Vault>{};
    try {
        co_return vaultsOf(StringHelper::jsonDecodeSafe(response.bodyText()));
    } catch (const std::exception& error) {
        LogHelper::writeInLog(QStringLiteral("Error VaultServiceV3.getPublicVault: ")
                              + QString::fromUtf8(error.what()));
    }
    co_return QList<Vault>{};
}

QCoro::Task<std::optional<models::TransactionStates>> VaultServiceV3::getTransactionStates(QString applicationId)
{
    std::optional<BusinessApplication> app;
    if (const auto port = CloudPort::get())
        app = co_await port->findApplication(applicationId);
    HttpHeaders headers = BusinessRequests::createHttpRequestHeader();
    std::optional<CloudAppInfo> info;
    std::optional<QString> baseUrl;
    if (app) {
        info = cloudAppInfoOf(*app);
        baseUrl = app->url;
    }
    QString path = QStringLiteral("/transaction-states");
    PlainResponse response = co_await BusinessRequests::get(path, headers, info, baseUrl);
    if (response.status != 200)
        co_return std::nullopt;
    try {
        co_return models::TransactionStates::fromJson(StringHelper::jsonDecodeSafe(response.bodyText()));
    } catch (const std::exception& error) {
        LogHelper::writeInLog(QStringLiteral("Error VaultServiceV3.getTransactionStates: ")
                              + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<QList<models::DecryptedEntry>> VaultServiceV3::getGlobalEntries(std::optional<BusinessApplication> app)
{
    HttpHeaders headers = BusinessRequests::createHttpRequestHeader();
    std::optional<CloudAppInfo> info;
    if (app)
        info = cloudAppInfoOf(*app);
    QString path = m_prefix + QStringLiteral("/") + kSystemVaultPathId + QStringLiteral("/global-entries");
    PlainResponse response = co_await BusinessRequests::get(path, headers, info);
    if (response.status != 200)
        co_return QList<models::DecryptedEntry>{};
    QList<Entry> entries = entriesOf(StringHelper::jsonDecodeSafe(response.bodyText()));
    std::optional<BusinessApplicationRef> ref;
    if (app)
        ref = BusinessApplicationRef{app->id};
    // The arguments are named locals: g++ 12 may destroy a temporary of a co_await
    // expression twice when the awaited task throws (no company key stored).
    std::optional<QString> appId;
    if (app)
        appId = app->id;
    QByteArray key = co_await PreferenceService::getEncryptionKey(appId, ref);
    const auto port = CloudPort::get();
    if (!port)
        throw std::runtime_error("the cloud services are not set up");
    QList<models::EntryState> states;
    QList<models::DecryptedEntry> built = co_await port->entriesService().buildDecryptedEntries(entries, key, states);
    co_return built;
}

QCoro::Task<std::optional<Entry>> VaultServiceV3::putGlobalTemplateEntry(QString entryId, Entry entry)
{
    HttpHeaders headers = BusinessRequests::createHttpRequestHeader();
    QString path = m_prefix + QStringLiteral("/") + kSystemVaultPathId + QStringLiteral("/global-entries/") + entryId
        + QStringLiteral("/global-template");
    QString body = StringHelper::jsonEncodeSafe(entry);
    PlainResponse response = co_await BusinessRequests::put(path, headers, body);
    if (response.status != 200)
        co_return std::nullopt;
    co_return Entry::fromJson(StringHelper::jsonDecodeSafe(response.bodyText()));
}

QCoro::Task<std::optional<QList<Entry>>> VaultServiceV3::transfer(QString path, QString body,
                                                                  QString destinationVaultId)
{
    HttpHeaders headers = BusinessRequests::createHttpRequestHeader();
    PlainResponse response = co_await BusinessRequests::post(path, headers, body);
    if (response.status != 200)
        co_return std::nullopt;
    QList<Entry> entries = entriesOf(StringHelper::jsonDecodeSafe(response.bodyText()));
    if (const auto port = CloudPort::get()) {
        // The writes start together; the answer waits for all of them.
        std::vector<QCoro::Task<>> writes;
        writes.reserve(size_t(entries.size()));
        for (const Entry& entry : entries)
            writes.push_back(port->putEntry(destinationVaultId, entry));
        for (auto& write : writes)
            co_await write;
    }
    co_return entries;
}

QCoro::Task<std::optional<QList<Entry>>> VaultServiceV3::copyEntryBusiness(models::CopyRequest& request)
{
    models::clearEntryKeys(request);
    QString body = StringHelper::jsonEncodeSafe(request);
    QString destination = request.destinationVaultId().value_or(QString());
    QString path = QStringLiteral("/vault-operations/copy");
    std::optional<QList<Entry>> entries = co_await transfer(path, body, destination);
    co_return entries;
}

QCoro::Task<std::optional<QList<Entry>>> VaultServiceV3::moveEntryBusiness(models::MoveRequest& request)
{
    models::clearEntryKeys(request);
    QString body = StringHelper::jsonEncodeSafe(request);
    QString destination = request.destinationVaultId().value_or(QString());
    QString path = QStringLiteral("/vault-operations/move");
    std::optional<QList<Entry>> entries = co_await transfer(path, body, destination);
    co_return entries;
}

QList<Vault> VaultServiceV3::selectorVaults(const QList<Vault>& vaults, const std::optional<CloudUserInfo>& user,
                                            bool excludeSystemVault)
{
    const std::optional<QString> userVaultId = user ? user->vaultId : std::nullopt;
    const bool keepSystemVault = user && user->isAdministrator.value_or(false) && !excludeSystemVault;
    QList<Vault> out;
    for (const Vault& vault : vaults) {
        if (vault.state() != Vault::kActive)
            continue;
        if (vault.type() == Vault::kUserVault && !vault.isOwnUserVault(userVaultId))
            continue;
        if (vault.isSystemVault() && !keepSystemVault)
            continue;
        out.append(vault);
    }
    return out;
}

QCoro::Task<QList<Vault>> VaultServiceV3::getSelectorVaultsByApplication(BusinessApplication app,
                                                                         std::optional<CloudUserInfo> user,
                                                                         bool excludeSystemVault)
{
    HttpHeaders headers = BusinessRequests::createHttpRequestHeader();
    std::optional<CloudAppInfo> info = cloudAppInfoOf(app);
    std::optional<QString> baseUrl = app.url;
    PlainResponse response = co_await BusinessRequests::get(m_prefix, headers, info, baseUrl);
    if (response.status != 200)
        co_return QList<Vault>{};
    try {
        co_return selectorVaults(vaultsOf(StringHelper::jsonDecodeSafe(response.bodyText())), user,
                                 excludeSystemVault);
    } catch (const std::exception& error) {
        LogHelper::writeInLog(QStringLiteral("Error VaultServiceV3.getAllForApp: ") + QString::fromUtf8(error.what()));
    }
    co_return QList<Vault>{};
}
