#pragma once

// The credential-source and host-source choices of the entry forms, for each kind of
// data source and vault, and the privileged-account choices greyed out or removed where
// the server does not allow privileged access.

#include "models/DropdownValue.h"
#include "models/PamAccessHelper.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace models {

class CredentialSourceModeHelper {
public:
    CredentialSourceModeHelper() = delete;

    // Built once; callers never change them.
    // Cloud data sources (11 choices).
    static const QList<DropdownValue>& supportedCredentialSourceModes();
    // Shared vaults of a server: the cloud list without the privileged account (10).
    static const QList<DropdownValue>& supportedOstrelCredentialSourceModes();
    // The user's private vault of a server (8).
    static const QList<DropdownValue>& supportedUserVaultCredentialSourceModes();
    // The value texts of the privileged-account modes.
    static const QSet<QString>& pamCredentialSourceModes();

    // The same choices in order, the privileged-account ones disabled.
    static QList<DropdownValue> disablePamModes(const QList<DropdownValue>& choices);
    // The list unchanged when the server allows privileged access, else without the
    // privileged-account choices. Asked each time a selector starts: the answer can change.
    static QList<DropdownValue> filterPamModes(const QList<DropdownValue>& choices, const PamServerPolicy& policy,
                                               const std::optional<QString>& dataSourceId);
};

class HostSourceModeHelper {
public:
    HostSourceModeHelper() = delete;
    static const QList<DropdownValue>& supportedHostSourceModes();
};

} // namespace models
