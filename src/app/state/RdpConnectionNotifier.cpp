#include "state/RdpConnectionNotifier.h"

#include "models/Connection.h"
#include "models/connection/RDPConnection.h"
#include "models/enums/AuthentificationLevel.h"
#include "models/enums/RDPGatewayCredentialsSource.h"

using models::AuthentificationLevel;
using models::DropdownValue;
using models::RDPGatewayCredentialsSource;
using models::RDPGatewayUsageMethod;

namespace {

// "Allow me to select later": the logon method shown when the entry names none.
constexpr int kDefaultLogonPosition = 2;

// The choice at `value` ("0", "1", ...) of a list of `count`; none for anything else.
std::optional<int> positionOf(const std::optional<QString>& value, int count)
{
    if (!value)
        return std::nullopt;
    bool ok = false;
    const int position = value->toInt(&ok);
    if (!ok || position < 0 || position >= count)
        return std::nullopt;
    return position;
}

template <class E>
std::optional<E> memberAt(int position)
{
    const auto members = models::enumTypeOf<E>().members();
    if (position < 0 || position >= int(members.size()))
        return std::nullopt;
    return static_cast<E>(members[size_t(position)].code);
}

// "Do not use" and "detect" are kept; anything else, none included, is shown as "use
// these settings", the only other choice the tab offers.
RDPGatewayUsageMethod shownGatewayUsage(const models::Connection* settings)
{
    const models::RDPConnection* rdp = settings ? settings->rdp() : nullptr;
    const auto usage = rdp ? rdp->gatewayUsageMethod() : std::nullopt;
    if (usage == RDPGatewayUsageMethod::NoneDetect || usage == RDPGatewayUsageMethod::ModeDirect)
        return *usage;
    return RDPGatewayUsageMethod::ProxyModeNoneDirect;
}

std::optional<QString> emptyAsNull(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

const QList<DropdownValue>& RdpConnectionNotifier::authentificationLevels()
{
    static const QList<DropdownValue> levels = {
        DropdownValue::forMember(QStringLiteral("lblConnectDontWarnMe"), AuthentificationLevel::ConnectDontWarnMe),
        DropdownValue::forMember(QStringLiteral("lblDontConnect"), AuthentificationLevel::DontConnect),
        DropdownValue::forMember(QStringLiteral("lblWarnMe"), AuthentificationLevel::WarnMe),
        DropdownValue::forMember(QStringLiteral("lblDefault"), AuthentificationLevel::Default),
    };
    return levels;
}

const QList<DropdownValue>& RdpConnectionNotifier::logonMethods()
{
    static const QList<DropdownValue> methods = {
        DropdownValue::forMember(QStringLiteral("lblAskForPasswordNTLM"), RDPGatewayCredentialsSource::UserPassword),
        DropdownValue::forMember(QStringLiteral("lblSmartcard"), RDPGatewayCredentialsSource::Smartcard),
        DropdownValue::forMember(QStringLiteral("lblAllowMeToSelectLater"), RDPGatewayCredentialsSource::AskMeLater),
        DropdownValue::forMember(QStringLiteral("lblUseAGatewayAccessToken"),
                                 RDPGatewayCredentialsSource::GatewayAccessToken),
    };
    return methods;
}

void RdpConnectionNotifier::setAuthentificationLevelsValue(std::optional<QString> value)
{
    auto next = state();
    next.authentificationLevelsValue = std::move(value);
    publish(std::move(next));
}

void RdpConnectionNotifier::setAuthentificationLevelsSelectedIndex(int index)
{
    auto next = state();
    next.authentificationLevelsSelectedIndex = index;
    publish(std::move(next));
}

void RdpConnectionNotifier::setNetworkAuthentication(bool value)
{
    auto next = state();
    next.networkAuthentication = value;
    publish(std::move(next));
}

void RdpConnectionNotifier::setLogonMethodValue(std::optional<QString> value)
{
    auto next = state();
    next.logonMethodValue = std::move(value);
    publish(std::move(next));
}

void RdpConnectionNotifier::setPingForGateway(bool value)
{
    auto next = state();
    next.pingForGateway = value;
    publish(std::move(next));
}

void RdpConnectionNotifier::setBypassRDGateway(bool value)
{
    auto next = state();
    next.bypassRDGateway = value;
    publish(std::move(next));
}

void RdpConnectionNotifier::setUseRemoteComputerCredentials(bool value)
{
    auto next = state();
    next.useRemoteComputerCredentials = value;
    publish(std::move(next));
}

void RdpConnectionNotifier::setGatewayUsage(std::optional<RDPGatewayUsageMethod> value)
{
    auto next = state();
    next.gatewayUsage = value;
    publish(std::move(next));
}

void RdpConnectionNotifier::setGatewayHost(QString text)
{
    auto next = state();
    next.gatewayHost = std::move(text);
    publish(std::move(next));
}

void RdpConnectionNotifier::setGatewayAccessToken(QString text)
{
    auto next = state();
    next.gatewayAccessToken = std::move(text);
    publish(std::move(next));
}

void RdpConnectionNotifier::setCancelHovered(bool value)
{
    auto next = state();
    next.cancelHovered = value;
    publish(std::move(next));
}

void RdpConnectionNotifier::setRdpConnectionValues(const DecryptedEntry* entry)
{
    setRdpConnectionValues(entry ? entry->connection() : nullptr);
}

void RdpConnectionNotifier::setRdpConnectionValues(const models::Connection* settings)
{
    const models::RDPConnection* rdp = settings ? settings->rdp() : nullptr;
    RdpConnectionState next = state();

    const auto level = settings ? settings->authentificationLevel() : std::nullopt;
    next.authentificationLevelsSelectedIndex =
        level ? models::enumPosition(*level) : models::enumPosition(AuthentificationLevel::Default);
    next.authentificationLevelsValue = authentificationLevels().value(next.authentificationLevelsSelectedIndex,
                                                                      DropdownValue(std::nullopt, std::nullopt))
                                           .value;

    const auto source = rdp ? rdp->gatewayCredentialsSource() : std::nullopt;
    next.logonMethodValue = QString::number(source ? models::enumPosition(*source) : kDefaultLogonPosition);

    next.networkAuthentication = rdp ? rdp->networkLevelAuthentication().value_or(true) : true;
    next.gatewayHost = rdp ? rdp->gatewayHostname().value_or(QString()) : QString();
    next.gatewayAccessToken = rdp ? rdp->gatewayAccessToken().value_or(QString()) : QString();
    next.pingForGateway = rdp ? rdp->pingForGateway().value_or(false) : false;
    next.bypassRDGateway = false;
    next.useRemoteComputerCredentials = rdp ? rdp->promptCredentialOnce().value_or(false) : false;

    next.gatewayUsage = shownGatewayUsage(settings);
    publish(std::move(next));
}

void RdpConnectionNotifier::initGatewayUsageSelection(const models::Connection* settings)
{
    auto next = state();
    next.gatewayUsage = shownGatewayUsage(settings);
    // Quietly: the caller notifies once it has set everything.
    const QSignalBlocker quiet(this);
    publish(std::move(next));
}

bool RdpConnectionNotifier::gatewaySettingsApply() const
{
    return state().gatewayUsage == RDPGatewayUsageMethod::ProxyModeNoneDirect;
}

bool RdpConnectionNotifier::credentialsButtonEnabled() const
{
    return gatewaySettingsApply() && !state().useRemoteComputerCredentials;
}

void RdpConnectionNotifier::saveInto(models::Connection& settings) const
{
    const RdpConnectionState& s = state();
    if (const auto position = positionOf(s.authentificationLevelsValue, int(authentificationLevels().size())))
        settings.setAuthentificationLevel(memberAt<AuthentificationLevel>(*position));

    if (!settings.rdp())
        settings.setRdp(models::RDPConnection());
    models::RDPConnection& rdp = *settings.rdp();
    rdp.setNetworkLevelAuthentication(s.networkAuthentication);
    rdp.setGatewayUsageMethod(s.gatewayUsage);
    rdp.setGatewayHostname(emptyAsNull(s.gatewayHost));
    rdp.setGatewayAccessToken(emptyAsNull(s.gatewayAccessToken));
    // Positions 2 and 3 are the codes 4 and 5: a position stored as a code would make
    // the entry unreadable.
    if (const auto position = positionOf(s.logonMethodValue, int(logonMethods().size())))
        rdp.setGatewayCredentialsSource(memberAt<RDPGatewayCredentialsSource>(*position));
    rdp.setPingForGateway(s.pingForGateway);
    rdp.setPromptCredentialOnce(s.useRemoteComputerCredentials);
}
