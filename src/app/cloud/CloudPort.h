#pragma once

#include "http/HttpPorts.h"
#include "models/BusinessApplication.h"
#include "models/Entry.h"
#include "models/Vault.h"

#include <QCoroTask>

#include <memory>
#include <optional>

class BusinessEntriesService;

// The signed-in user of a cloud data source, as far as the vault selectors need it.
struct CloudUserInfo {
    std::optional<QString> vaultId; // the user's own user vault
    std::optional<bool> isAdministrator;
};

// What the cloud services need of the layers above them: the current data source, the
// registry, the local store and the long-lived entries service. Start-up registers the
// implementation; tests register a double. Without one nothing is there: no current
// data source, no registered data source, and nothing is stored locally.
class CloudPort {
public:
    virtual ~CloudPort() = default;

    // The data source the menu holds as current; none when there is none.
    virtual std::optional<BusinessApplication> currentApplication() = 0;
    // A registered data source by id; none when no data source has it.
    virtual QCoro::Task<std::optional<BusinessApplication>> findApplication(QString id) = 0;
    // Keeps a vault, resp. an entry of a vault, in the data source's local store.
    virtual QCoro::Task<> putVault(models::Vault vault) = 0;
    virtual QCoro::Task<> putEntry(QString vaultId, models::Entry entry) = 0;
    // The entries service of the process-wide services bundle; throws when the bundle is
    // not set up.
    virtual BusinessEntriesService& entriesService() = 0;

    static void set(std::shared_ptr<CloudPort> port);
    // The registered port, or null.
    static std::shared_ptr<CloudPort> get();
};

// The parts of a data source the HTTP layer reads.
CloudAppInfo cloudAppInfoOf(const BusinessApplication& app);
