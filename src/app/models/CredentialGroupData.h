#pragma once

#include "models/EntryViewRecords.h"
#include "models/enums/SocialLoginProvider.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace models {

class DecryptedEntry;
class OstrelVault;
class Vault;

// Opens the entry a credential-group row points to.
struct CredentialGroupNavigateAction {
    CredentialGroupActionIcon icon = CredentialGroupActionIcon::goTo;
    std::shared_ptr<DecryptedEntry> target;
    // The target's vault: a cloud vault or a server vault, when known.
    std::variant<std::monostate, std::shared_ptr<Vault>, std::shared_ptr<OstrelVault>> vault;
    std::optional<QList<std::shared_ptr<DecryptedEntry>>> entries;
    // The target lies in another vault than the current one.
    bool external = false;
    // The target lies in the user's private vault (server groups only).
    bool inUserVault = false;
};

// A credential link whose entry could not be found.
struct CredentialGroupBrokenLinkAction {};

using CredentialGroupTileAction = std::variant<CredentialGroupNavigateAction, CredentialGroupBrokenLinkAction>;

// A labelled text row (host, user name, domain ...).
struct CredentialGroupStringTile {
    QString label;
    std::optional<QString> value;
    std::optional<CredentialGroupTileAction> action;
    bool copyable = false;
    std::optional<SocialLoginProvider> provider;
};

// The password row: the stored protected password, shown as it is only when resolved.
struct CredentialGroupPasswordTile {
    QString label = QStringLiteral("lblPassword");
    QString value;
    bool resolved = false;
};

using CredentialGroupTile = std::variant<CredentialGroupStringTile, CredentialGroupPasswordTile>;

// The host and credential rows of a credential group on a folder's overview. Builders
// give no record at all rather than an empty one.
class CredentialGroupData {
public:
    CredentialGroupData() = default;
    explicit CredentialGroupData(QList<CredentialGroupTile> tiles) : tiles_(std::move(tiles)) {}

    const QList<CredentialGroupTile>& tiles() const { return tiles_; }
    bool isEmpty() const { return tiles_.isEmpty(); }

private:
    QList<CredentialGroupTile> tiles_;
};

} // namespace models
