#pragma once

#include "core/JsonFwd.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace models {

// The credentials resolved for opening a session of a cloud entry. The clear password,
// the private key and its passphrase never reach a text form or a log line.
struct CredentialData {
    QString username;
    QString domain;
    std::optional<QString> password;
    std::optional<QString> safePassword;
    std::optional<QString> safeValue;
    // The path of the protected password in the entry's connection ("$.RDP.SafePassword").
    QString jsonPath;
    std::optional<QString> privateKey;
    std::optional<QString> passphrase;
    bool promptRequired = false;

    // The text form with the secrets masked.
    QString toString() const;
};

// The icon of a row of a credential group.
enum class CredentialGroupActionIcon { host, credentials, goTo };
// Why a documentation page is opened; a route without an intent opens for view.
enum class DocumentationPageIntent { add, edit, view };
// Why sending a message is refused.
enum class ActionResult { conflict, forbid };
// A server data source whose registration is pending (its status 1) cannot be opened.
enum class ApplicationStatus { Pending = 1 };

// A public key could not be derived from a private key.
class SshFingerprintException : public std::runtime_error {
public:
    explicit SshFingerprintException(const QString& message)
        : std::runtime_error(("SshFingerprintException: " + message).toStdString()), m_message(message)
    {
    }
    const QString& message() const { return m_message; }
    QString toString() const { return QString::fromStdString(what()); }

private:
    QString m_message;
};

class PermissionModel {
public:
    PermissionModel() = delete;
    // The vault permission of a restricted member: it may only see the vault.
    static Json restrictedVaultPermissions();
    // Removes "roleId" from `permission` (which changes), then answers whether it holds
    // exactly the rights of restrictedVaultPermissions(), "viewVault" true and every
    // other right false.
    static bool isRestricted(Json& permission);
};

} // namespace models
