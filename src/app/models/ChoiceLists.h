#pragma once

#include "models/DropdownValue.h"

#include "models/enums/RDPLogOffMethod.h"

#include <QList>

#include <span>
#include <string_view>

namespace models {

// How the value texts of a choice list are made.
enum class ChoiceValueKind : quint8 {
    Position, // the decimal position of the named member in its enumeration
    Name,     // the member name itself
    Literal,  // the text as written (codes of the list, minutes, positions in the list)
};

struct ChoiceRow {
    const char* label;
    const char* value; // member name, or the literal value
};

// One choice list of the entry forms, as data.
struct ChoiceListDef {
    const char* helper;
    const char* function;
    const EnumType& (*enumType)(); // null for Literal lists
    ChoiceValueKind kind;
    std::span<const ChoiceRow> rows;
};

// The table of every choice list, and the one builder of their DropdownValue lists.
class ChoiceLists {
public:
    ChoiceLists() = delete;
    static std::span<const ChoiceListDef> all();
    // A new list on every call: callers may change what they receive.
    static QList<DropdownValue> build(const ChoiceListDef& list);
};

class RDPTypeHelper {
public:
    RDPTypeHelper() = delete;
    static QList<DropdownValue> getRdpTypeDropdown();
};

class RDPVersionHelper {
public:
    RDPVersionHelper() = delete;
    static QList<DropdownValue> getRdpVersionDropdown();
    static QList<DropdownValue> getRdpVersionOstrelDropdown();
};

class RDPClientSpecHelper {
public:
    RDPClientSpecHelper() = delete;
    static QList<DropdownValue> getRdpClientSpecDropdown();
};

class RDPNetworkConnectionTypeHelper {
public:
    RDPNetworkConnectionTypeHelper() = delete;
    static QList<DropdownValue> getRdpNetworkConnectionTypeDropdown();
};

class RDPScreenSizingModeHelper {
public:
    RDPScreenSizingModeHelper() = delete;
    static QList<DropdownValue> getRdpScreenSizingModeDropdown();
};

class ScreenSizeHelper {
public:
    ScreenSizeHelper() = delete;
    static QList<DropdownValue> getScreenSizeDropdown();
};

class ScreenColorHelper {
public:
    ScreenColorHelper() = delete;
    static QList<DropdownValue> getScreenColorDropdown();
};

class SoundHookHelper {
public:
    SoundHookHelper() = delete;
    static QList<DropdownValue> getSoundHookDropdown();
};

class AuthentificationLevelHelper {
public:
    AuthentificationLevelHelper() = delete;
    static QList<DropdownValue> getAuthentificationLevelDropdown();
};

class ReconnectModeHelper {
public:
    ReconnectModeHelper() = delete;
    static QList<DropdownValue> getReconnectModeDropdown();
};

class RDPLogOffMethodHelper {
public:
    RDPLogOffMethodHelper() = delete;
    static QList<DropdownValue> getRdpLogOffMethodDropdown();
    // The position, in getRdpLogOffMethodDropdown, of the choice that shows `method`;
    // the older agent member shows as the current agent, and a method with no choice
    // gives 0.
    static int getDropdownIndex(RDPLogOffMethod method);
};

class RDPGatewayUsageMethodSelectionHelper {
public:
    RDPGatewayUsageMethodSelectionHelper() = delete;
    static QList<DropdownValue> getRDPGatewayUsageMethodSelectionDropdown();
};

class RDPGatewayCredentialsSourceHelper {
public:
    RDPGatewayCredentialsSourceHelper() = delete;
    static QList<DropdownValue> getRdpGatewayCredentialsSourceDropdown();
};

class AlternateHostModeHelper {
public:
    AlternateHostModeHelper() = delete;
    static QList<DropdownValue> getAlternateHostModeDropdownWithNone();
};

class UserInterfaceHelper {
public:
    UserInterfaceHelper() = delete;
    static QList<DropdownValue> getDisplayDropdown();
    static QList<DropdownValue> getMonitorDropdown();
    static QList<DropdownValue> getVirtualDesktopDropdown();
};

class VNCEncodingHelper {
public:
    VNCEncodingHelper() = delete;
    static QList<DropdownValue> getVNCEncodingDropdown();
};

class VNCColorDepthHelper {
public:
    VNCColorDepthHelper() = delete;
    static QList<DropdownValue> getVNCColorDepthDropdown();
};

class VNCCursorModeHelper {
public:
    VNCCursorModeHelper() = delete;
    static QList<DropdownValue> getVNCCursorModeDropdown();
};

class TeamViewerConnectionTypeHelper {
public:
    TeamViewerConnectionTypeHelper() = delete;
    static QList<DropdownValue> getTeamViewerConnectionTypeDropdown();
};

class WebBrowserApplicationHelper {
public:
    WebBrowserApplicationHelper() = delete;
    static QList<DropdownValue> getWebBrowserApplicationDropdown();
    static QList<DropdownValue> getOstrelWebBrowserApplicationDropdownExtended();
    static QList<DropdownValue> getOstrelWebBrowserApplicationDropdown();
};

class WebBrowserAuthenticationModeHelper {
public:
    WebBrowserAuthenticationModeHelper() = delete;
    static QList<DropdownValue> getWebBrowserAuthenticationModeDropdown();
};

class ConnectionUserNameFormatHelper {
public:
    ConnectionUserNameFormatHelper() = delete;
    static QList<DropdownValue> getConnectionUserNameFormatDropdown();
};

class AdvancedHelper {
public:
    AdvancedHelper() = delete;
    static QList<DropdownValue> getDefaultActionDropdown();
    static QList<DropdownValue> getOverrideDomainTypeDropdown();
    static QList<DropdownValue> getTemplateSearchPathDropdown();
    static QList<DropdownValue> getScopeDropdown();
};

class DefaultBooleanHelper {
public:
    DefaultBooleanHelper() = delete;
    static QList<DropdownValue> getDefaultBooleanDropdown();
};

class DocumentModeHelper {
public:
    DocumentModeHelper() = delete;
    static QList<DropdownValue> getDocumentModeDropdown();
};

class SecureNoteTypeHelper {
public:
    SecureNoteTypeHelper() = delete;
    static QList<DropdownValue> getSecureNoteTypeDropdown();
};

class OTPHashAlgorithmHelper {
public:
    OTPHashAlgorithmHelper() = delete;
    static QList<DropdownValue> getOTPHashAlgorithmDropdown();
};

class OTPCodeSizeHelper {
public:
    OTPCodeSizeHelper() = delete;
    static QList<DropdownValue> getOTPCodeSizeDropdown();
};

class OTPUsageHelper {
public:
    OTPUsageHelper() = delete;
    static QList<DropdownValue> getOTPUsageDropdown();
};

class SessionRecordingHelper {
public:
    SessionRecordingHelper() = delete;
    static QList<DropdownValue> getFilenameDropdown();
    static QList<DropdownValue> getDestinationDropdown();
    static QList<DropdownValue> getRecordingDropdown();
    static QList<DropdownValue> getModeDropdown();
};

class TemporaryAccessDurationLengthHelper {
public:
    TemporaryAccessDurationLengthHelper() = delete;
    static QList<DropdownValue> getTemporaryAccessDurationLengthDropdown();
};

class TerminalEncodingHelper {
public:
    TerminalEncodingHelper() = delete;
    static QList<DropdownValue> getScreenSizeDropdown();
};

class TerminalFunctionKeysModeHelper {
public:
    TerminalFunctionKeysModeHelper() = delete;
    static QList<DropdownValue> getTerminalFunctionKeysModeDropdown();
};

class TerminalHomeEndKeyModeHelper {
public:
    TerminalHomeEndKeyModeHelper() = delete;
    static QList<DropdownValue> getTerminalHomeEndKeyModeDropdown();
};

class TerminalBackspaceKeyModeHelper {
public:
    TerminalBackspaceKeyModeHelper() = delete;
    static QList<DropdownValue> getTerminalBackspaceKeyModeDropdown();
};

class TerminalCursorKeyModeHelper {
public:
    TerminalCursorKeyModeHelper() = delete;
    static QList<DropdownValue> getTerminalCursorKeyModeDropdown();
};

class TerminalKeypadModeHelper {
public:
    TerminalKeypadModeHelper() = delete;
    static QList<DropdownValue> getTerminalKeypadModeDropdown();
};

class TerminalBellModeHelper {
public:
    TerminalBellModeHelper() = delete;
    static QList<DropdownValue> getTerminalBellModeDropdown();
};

class TerminalCursorTypeHelper {
public:
    TerminalCursorTypeHelper() = delete;
    static QList<DropdownValue> getTerminalCursorTypeDropdown();
};

class TerminalLocalEchoHelper {
public:
    TerminalLocalEchoHelper() = delete;
    static QList<DropdownValue> getTerminalLocalEchoDropdown();
};

class TerminalAutoWrapHelper {
public:
    TerminalAutoWrapHelper() = delete;
    static QList<DropdownValue> getTerminalAutoWrapDropdown();
};

class TerminalDisconnectActionHelper {
public:
    TerminalDisconnectActionHelper() = delete;
    static QList<DropdownValue> getTerminalDisconnectActionDropdown();
};

class TerminalLogModeHelper {
public:
    TerminalLogModeHelper() = delete;
    static QList<DropdownValue> getTerminalLogModeDropdown();
};

class TerminalLogOverwriteModeHelper {
public:
    TerminalLogOverwriteModeHelper() = delete;
    static QList<DropdownValue> getTerminalLogOverwriteModeDropdown();
};

class LogPathTypeHelper {
public:
    LogPathTypeHelper() = delete;
    static QList<DropdownValue> getLogPathTypeDropdown();
};

class TelnetTerminalDnsLookupTypeHelper {
public:
    TelnetTerminalDnsLookupTypeHelper() = delete;
    static QList<DropdownValue> getTelnetTerminalDnsLookupTypeDropdown();
};

class TelnetTerminalProxyTypeHelper {
public:
    TelnetTerminalProxyTypeHelper() = delete;
    static QList<DropdownValue> getTelnetTerminalProxyTypeDropdown();
    static QList<DropdownValue> getTelnetTerminalProxyTypeSocksOnlyDropdown();
};

class AlgorithmSupportModeHelper {
public:
    AlgorithmSupportModeHelper() = delete;
    static QList<DropdownValue> getAlgorithmSupportModeDropdown();
};

class InternetProtocolHelper {
public:
    InternetProtocolHelper() = delete;
    static QList<DropdownValue> getInternetProtocolDropdown();
};

class PrivateKeyTypeHelper {
public:
    PrivateKeyTypeHelper() = delete;
    static QList<DropdownValue> getPrivateKeyTypeDropdownWithFourOptions();
    static QList<DropdownValue> getPrivateKeyTypeNewDropdownWithFourOptions();
    static QList<DropdownValue> getPrivateKeyTypeDropdownWithFourOptionsNames();
    static QList<DropdownValue> getPrivateKeyCertificateTypeDropdownOptions();
};

class SmartCardCertificateMethodHelper {
public:
    SmartCardCertificateMethodHelper() = delete;
    static QList<DropdownValue> getSmartCardCertificateMethodDropdown();
};

class PortForwardModeHelper {
public:
    PortForwardModeHelper() = delete;
    static QList<DropdownValue> getPortForwardModeDropdown();
    static QList<DropdownValue> getPortForwardModeDropdownWithNames();
};

class X11AuthenticationProtocolHelper {
public:
    X11AuthenticationProtocolHelper() = delete;
    static QList<DropdownValue> getX11AuthenticationProtocolDropdownWithTwoOptions();
};

class ProtocolsServerTypeHelper {
public:
    ProtocolsServerTypeHelper() = delete;
    static QList<DropdownValue> getProtocolsServerTypeDropdown();
};

class ProxyTunnelTypeHelper {
public:
    ProxyTunnelTypeHelper() = delete;
    static QList<DropdownValue> getProxyTunnelTypeDropdown();
};

class FtpProxyTypeHelper {
public:
    FtpProxyTypeHelper() = delete;
    static QList<DropdownValue> getFtpProxyTypeDropdown();
};

class ProxyModeHelper {
public:
    ProxyModeHelper() = delete;
    static QList<DropdownValue> getProxyModeDropdownWith2Options();
};

class VPNTunnelGatewayHelper {
public:
    VPNTunnelGatewayHelper() = delete;
    static QList<DropdownValue> getTypeDropdown();
    static QList<DropdownValue> getConnectDropdown();
    static QList<DropdownValue> getCloseModeDropdown();
};

class AssetsHelper {
public:
    AssetsHelper() = delete;
    static QList<DropdownValue> getOSDropdown();
    static QList<DropdownValue> getTypeDropdown();
    static QList<DropdownValue> getPrefixDropdown();
    static QList<DropdownValue> getServerRolesDropdown();
};

} // namespace models
