#pragma once

#include "cloud/CloudPort.h"
#include "models/DecryptedEntry.h"
#include "models/Vault.h"
#include "models/enums/EntryPermissionType.h"

#include <memory>

// The cloud permission check of one right on one entry, as the permission service
// answers it. The service registers itself at start-up.
class EntryPermissionPort {
public:
    virtual ~EntryPermissionPort() = default;
    // Whether the user holds the right on the entry of the vault.
    virtual bool canOnEntry(models::EntryPermissionType permission, const CloudUserInfo& user,
                            const models::Vault& vault, const models::DecryptedEntry& entry) = 0;

    static void set(std::shared_ptr<EntryPermissionPort> port);
    // The registered check, or null.
    static std::shared_ptr<EntryPermissionPort> get();
};
