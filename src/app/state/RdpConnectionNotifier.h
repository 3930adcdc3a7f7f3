#pragma once

#include "models/DecryptedEntry.h"
#include "models/DropdownValue.h"
#include "models/enums/RDPGatewayUsageMethod.h"
#include "shell/Container.h"

#include <QList>
#include <QString>

#include <optional>

namespace models {
class Connection;
class RDPConnection;
} // namespace models

// What the RD Gateway tab of a server RDP entry shows. The drop-downs identify their
// choices by position, as decimal text.
struct RdpConnectionState {
    std::optional<QString> authentificationLevelsValue = QStringLiteral("3");
    int authentificationLevelsSelectedIndex = 3;
    bool networkAuthentication = true;
    std::optional<QString> logonMethodValue = QStringLiteral("2");
    bool pingForGateway = false;
    bool bypassRDGateway = false;
    bool useRemoteComputerCredentials = false;
    std::optional<models::RDPGatewayUsageMethod> gatewayUsage = models::RDPGatewayUsageMethod::ProxyModeNoneDirect;
    QString gatewayHost;
    QString gatewayAccessToken;
    // The pointer is over the Cancel text of the gateway credentials form.
    bool cancelHovered = false;

    bool operator==(const RdpConnectionState&) const = default;
};

// The state holder of the RD Gateway tab, one for the application. The edit form loads
// it from the entry (setRdpConnectionValues) and, on save, copies it back into the
// entry's settings (saveInto); the tab only shows and changes it. Every setter
// notifies, also when the value does not change.
class RdpConnectionNotifier : public StateNotifier<RdpConnectionState> {
public:
    RdpConnectionNotifier() = default;

    // The authentication policy choices: position and code of AuthentificationLevel.
    static const QList<models::DropdownValue>& authentificationLevels();
    // The gateway logon methods, by position in RDPGatewayCredentialsSource (whose codes
    // are 0, 1, 4 and 5).
    static const QList<models::DropdownValue>& logonMethods();

    void setAuthentificationLevelsValue(std::optional<QString> value);
    void setAuthentificationLevelsSelectedIndex(int index);
    void setNetworkAuthentication(bool value);
    void setLogonMethodValue(std::optional<QString> value);
    void setPingForGateway(bool value);
    void setBypassRDGateway(bool value);
    void setUseRemoteComputerCredentials(bool value);
    void setGatewayUsage(std::optional<models::RDPGatewayUsageMethod> value);
    void setGatewayHost(QString text);
    void setGatewayAccessToken(QString text);
    void setCancelHovered(bool value);

    // Fills the holder from the entry's settings and notifies once. A null entry, or
    // one without settings or RDP record, gives the defaults.
    void setRdpConnectionValues(const DecryptedEntry* entry);
    void setRdpConnectionValues(const models::Connection* settings);
    // The gateway usage the tab can show: "do not use" and "detect" are kept, anything
    // else (none included) shows as "use these settings". Does not notify.
    void initGatewayUsageSelection(const models::Connection* settings);

    // What the tab enables.
    // Host, token, logon method, ping and the shared-credentials switch apply only while
    // this tab's own gateway settings are used.
    bool gatewaySettingsApply() const;
    bool hostReadOnly() const { return !gatewaySettingsApply(); }
    bool tokenReadOnly() const { return !gatewaySettingsApply(); }
    bool logonMethodEnabled() const { return gatewaySettingsApply(); }
    bool pingForGatewayActive() const { return gatewaySettingsApply(); }
    bool useRemoteComputerCredentialsActive() const { return gatewaySettingsApply(); }
    // The settings have no key for the bypass choice: it would be lost on save, so the
    // row is never offered.
    bool bypassRDGatewayActive() const { return false; }
    bool credentialsButtonEnabled() const;

    // Copies the tab's values into the settings: the authentication policy into the
    // settings themselves, the gateway values into the RDP record, which is created when
    // the settings hold none. A logon method or level that is no valid position leaves
    // the stored value as it was. The bypass choice is not stored.
    void saveInto(models::Connection& settings) const;
};

// Kept alive: the edit form and the tab reach the same holder for the application's life.
inline const Provider<RdpConnectionNotifier> rdpConnectionNotifierProvider{
    QStringLiteral("rdpConnectionNotifierProvider"), false,
    [](Ref&) { return std::make_shared<RdpConnectionNotifier>(); }};
