#pragma once

#include "models/AuthenticatedUser.h"

#include <QString>

#include <optional>

// What the object-store service needs to know of the layers above it: the offline state,
// which kind of data source is current, who is signed in, and the holders that show the
// vaults. The shell registers the implementation at start-up; without one the service
// sees an online cloud data source with nobody signed in.
class ObjectBoxHost {
public:
    virtual ~ObjectBoxHost() = default;

    // Offline, forced offline included.
    virtual bool isOffline() const = 0;
    // A server data source is current.
    virtual bool isOstrel() const = 0;
    // The signed-in user of the current cloud data source.
    virtual std::optional<models::User> currentCloudUser() const = 0;
    // The offline mode of the current server user's security settings (none or 0: no
    // offline use).
    virtual std::optional<qint64> currentServerUserOfflineMode() const = 0;
    // The held vault list (cloud or server) marks the vault as readable offline and hands
    // it to the navigation column.
    virtual void markHeldVaultOfflineLoaded(bool server, const QString& vaultId) = 0;
    // The navigation column takes the vault's new offline mark.
    virtual void syncNavigationVault(bool server, const QString& vaultId, bool offlineEntriesLoaded) = 0;
};
