#include "models/EntryResolver.h"

#include "models/Connection.h"
#include "models/enums/CredentialResolverConnectionType.h"

#include <QRegularExpression>

#include <arpa/inet.h>

#include <cctype>
#include <cmath>
#include <vector>

namespace models {

namespace {

constexpr qint64 kDefaultRdpPort = 3389;
constexpr int kMaxLevels = 5;

// ---- the state of one resolution, per thread ----------------------------------------

// The nesting count of the running resolveAllVariables call. Each call has its own, so a
// lookup that builds another entry's metadata (a call of its own) neither resets nor
// uses up the count of the call that made it.
struct LevelCount {
    int counter = 1;
};
thread_local LevelCount* tCurrentCount = nullptr;

// Ids of the entries whose texts are being resolved on this thread, outermost first.
thread_local std::vector<QString> tUnderResolution;

bool isUnderResolution(const ResolvingEntry& entry)
{
    const auto id = entry.rawId();
    if (!id || id->isEmpty())
        return false;
    for (const auto& busy : tUnderResolution)
        if (busy == *id)
            return true;
    return false;
}

// Marks an entry as under resolution for its lifetime (when it was not already).
class ResolutionMark {
public:
    explicit ResolutionMark(const ResolvingEntry& entry)
    {
        const auto id = entry.rawId();
        if (id && !id->isEmpty() && !isUnderResolution(entry)) {
            tUnderResolution.push_back(*id);
            marked_ = true;
        }
    }
    ~ResolutionMark()
    {
        if (marked_)
            tUnderResolution.pop_back();
    }
    ResolutionMark(const ResolutionMark&) = delete;
    ResolutionMark& operator=(const ResolutionMark&) = delete;

private:
    bool marked_ = false;
};

// Makes `count` the running one for its lifetime, then puts the previous one back.
class CountScope {
public:
    explicit CountScope(LevelCount& count) : previous_(tCurrentCount) { tCurrentCount = &count; }
    ~CountScope() { tCurrentCount = previous_; }
    CountScope(const CountScope&) = delete;
    CountScope& operator=(const CountScope&) = delete;

private:
    LevelCount* previous_;
};

// An entry found by a lookup, unless it is one whose resolution is still running
// further up: then the lookup ends there (the links loop back).
std::shared_ptr<const ResolvingEntry> unlessUnderResolution(std::shared_ptr<const ResolvingEntry> entry)
{
    return entry && !isUnderResolution(*entry) ? std::move(entry) : nullptr;
}

// ---- reading record fields by key ------------------------------------------------------

// The member of a JSON object that a record reader would take for `key`: the key as
// written, or, when that is absent or null, with its first letter lower-cased.
const Json* objectMember(const Json& object, std::string_view key)
{
    if (!object.is_object() || key.empty())
        return nullptr;
    auto it = object.find(key);
    if (it != object.end() && !it->is_null())
        return &*it;
    std::string lower(key);
    lower[0] = char(std::tolower(static_cast<unsigned char>(lower[0])));
    it = object.find(lower);
    return it != object.end() && !it->is_null() ? &*it : nullptr;
}

// A field of a record as JSON (null when unset), by key.
Json fieldOf(const Record* record, std::string_view key)
{
    if (!record || record->recordType().indexOfKey(key) < 0)
        return Json();
    return record->fieldJson(key);
}

// Field `key` of the sub-record under `slot`, whether the slot holds a typed record or
// still the JSON object of a type not modelled yet: the same value either way.
Json slotField(const Record* record, std::string_view slot, std::string_view key)
{
    if (!record)
        return Json();
    const FieldValue* value = record->fieldValue(slot);
    if (!value)
        return Json();
    if (const auto* box = std::get_if<RecordBox>(value))
        return fieldOf(box->get(), key);
    if (const auto* json = std::get_if<Json>(value)) {
        const Json* member = objectMember(*json, key);
        return member ? *member : Json();
    }
    return Json();
}

std::optional<QString> textOf(const Json& value)
{
    if (!value.is_string())
        return std::nullopt;
    return QString::fromStdString(value.get<std::string>());
}

// A number as the record reader takes an integer field (a fraction truncated); 0 for
// anything else.
qint64 intOf(const Json& value)
{
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        const double d = std::trunc(value.get<double>());
        return std::isfinite(d) && std::fabs(d) < 9.2e18 ? qint64(d) : 0;
    }
    return 0;
}

QString slotText(const Connection* c, std::string_view slot, std::string_view key)
{
    return textOf(slotField(c, slot, key)).value_or(QString());
}

std::optional<QString> metaText(const Connection* c, std::string_view key)
{
    return c ? textOf(fieldOf(c->metaInformation(), key)) : std::nullopt;
}

// The first of the values that is present, or "".
QString firstPresent(std::initializer_list<std::optional<QString>> values)
{
    for (const auto& v : values)
        if (v)
            return *v;
    return {};
}

// ---- addresses -------------------------------------------------------------------------

const QRegularExpression& schemePrefix()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]+://"));
    return re;
}

// The address without a leading "scheme://": "rdp://srv:3390" is "srv:3390".
QString withoutScheme(const QString& url)
{
    const auto m = schemePrefix().match(url);
    return m.hasMatch() ? url.mid(m.capturedLength()) : url;
}

std::optional<qint64> parseInteger(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool isIPv6Literal(QString text)
{
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        text = text.mid(1, text.size() - 2);
    if (!text.contains(QLatin1Char(':')))
        return false;
    in6_addr address{};
    return inet_pton(AF_INET6, text.toLatin1().constData(), &address) == 1;
}

// The host part of an RDP address: the text before the port, a bracketed IPv6 address
// with its brackets.
QString rdpHost(const QString& url)
{
    const QString address = withoutScheme(url);
    if (address.startsWith(QLatin1Char('['))) {
        const auto close = address.indexOf(QLatin1Char(']'));
        if (close > 0)
            return address.left(close + 1);
    }
    if (isIPv6Literal(address))
        return address;
    const auto colon = address.indexOf(QLatin1Char(':'));
    return colon < 0 ? address : address.left(colon);
}

// ---- host, domain and port by entry kind ----------------------------------------------

// The sub-record that holds an entry kind's host, domain and port, and their keys there
// (empty: the kind has none). Kinds with rules of their own are completed in code.
struct KindSlots {
    ConnectionType kind;
    std::string_view slot, host, domain, port;
};

constexpr KindSlots kKindSlots[] = {
    {ConnectionType::Group, "GroupDetails", "Host", "Domain", ""},
    {ConnectionType::CommandLine, "Cmd", "Host", "Domain", "Port"},
    {ConnectionType::Credential, "Credentials", "", "Domain", ""},
    {ConnectionType::DataEntry, "DataEntry", "Host", "Domain", ""},
    {ConnectionType::Ftp, "Ftp", "Host", "", "Port"},
    {ConnectionType::FtpNative, "Ftp", "Host", "", "Port"},
    {ConnectionType::Sftp, "Ftp", "Host", "", "Port"},
    {ConnectionType::Host, "HostDetails", "Host", "Domain", ""},
    {ConnectionType::Gateway, "RDP", "GatewayHostname", "GatewayDomain", ""},
    {ConnectionType::PowerShell, "PowerShell", "Host", "Domain", "Port"},
    {ConnectionType::PowerShellRemoteConsole, "PowerShell", "Host", "Domain", "Port"},
    {ConnectionType::RDPConfigured, "RDP", "", "Domain", ""},
    {ConnectionType::SSHTunnel, "Terminal", "Host", "Domain", "HostPort"},
    {ConnectionType::SSHShell, "Terminal", "Host", "Domain", "HostPort"},
    {ConnectionType::PortForward, "Terminal", "Host", "Domain", "HostPort"},
    {ConnectionType::Telnet, "Terminal", "Host", "Domain", "HostPort"},
    {ConnectionType::Scp, "Scp", "Host", "", "Port"},
    {ConnectionType::VNC, "VNC", "Host", "MsDomain", "Port"},
};

// The row of the record's kind; null for an absent record and for kinds with none.
const KindSlots* slotsOf(const Connection* c)
{
    if (!c || !c->connectionType())
        return nullptr;
    for (const auto& row : kKindSlots)
        if (row.kind == *c->connectionType())
            return &row;
    return nullptr;
}

std::optional<QString> slotTextOf(const Connection* c, const KindSlots* row, std::string_view KindSlots::*key)
{
    if (!row || (row->*key).empty())
        return std::nullopt;
    return textOf(slotField(c, row->slot, row->*key));
}

// ---- host rules of their own ----------------------------------------------------------

bool hostFromOtherSource(const Connection& c)
{
    const auto mode = c.hostSourceMode();
    return mode && *mode != HostSourceMode::SessionSpecific;
}

QString credentialHost(const Connection& c)
{
    if (hostFromOtherSource(c))
        return {};
    const Json type = slotField(&c, "Credentials", "CredentialType");
    if (!type.is_number() || intOf(type) != qint64(CredentialResolverConnectionType::PasswordList))
        return {};
    const Json items = slotField(&c, "Credentials", "PasswordList");
    if (!items.is_array())
        return {};
    for (const auto& item : items)
        if (const Json* host = objectMember(item, "Host"))
            if (const auto text = textOf(*host))
                return *text;
    return {};
}

QString rdpConfiguredHost(const Connection& c)
{
    if (hostFromOtherSource(c))
        return {};
    const auto url = c.url();
    if (!url || url->isEmpty())
        return {};
    return rdpHost(*url);
}

QString teamViewerHost(const Connection& c)
{
    const QString id = slotText(&c, "TeamViewer", "ID");
    return EntryResolver::isValidIP(id) || EntryResolver::containsPELQVariable(id) ? id : QString();
}

QString customField(const Connection* c, int number)
{
    if (!c || !c->metaInformation())
        return {};
    const auto n = std::to_string(number);
    const Json hidden = fieldOf(c->metaInformation(), "CustomField" + n + "Hidden");
    if (hidden.is_boolean() && hidden.get<bool>())
        return {};
    return metaText(c, "CustomField" + n + "Value").value_or(QString());
}

QString contactValue(const ResolvingEntry& entry, std::string_view key)
{
    const Connection* own = entry.rawConnection();
    std::optional<QString> value;
    if (const auto contactId = metaText(own, "ContactLinkID")) {
        const auto found = entry.getResolvedEntryById(*contactId);
        if (found && isUnderResolution(*found))
            return {}; // the contact links lead back into this resolution
        if (found)
            value = metaText(found->rawConnection(), key);
    }
    if (!value)
        value = metaText(own, key);
    return EntryResolver::recursiveFindAndReplaceVariables(entry, value.value_or(QString()));
}

const QRegularExpression& variablePattern()
{
    // ASCII word characters only, like the variable names themselves.
    static const QRegularExpression re(QStringLiteral("\\$[A-Za-z0-9_]+\\$"));
    return re;
}

} // namespace

const QStringList& EntryResolver::supportedVariableSet()
{
    static const QStringList set = [] {
        QStringList list;
        for (auto text : kSupportedVariableTexts)
            list.append(QString::fromLatin1(text.data(), qsizetype(text.size())));
        return list;
    }();
    return set;
}

const QStringList& EntryResolver::parentVariables()
{
    static const QStringList list = supportedVariableSet().filter(QStringLiteral("PARENT"));
    return list;
}

QString EntryResolver::resolveAllVariables(const ResolvingEntry& entry, const QString& text)
{
    if (isUnderResolution(entry) || !containsPELQVariable(text))
        return text;
    LevelCount count;
    CountScope scope(count);
    return recursiveFindAndReplaceVariables(entry, text);
}

bool EntryResolver::containsPELQVariable(const QString& text)
{
    if (!text.contains(QLatin1Char('$')))
        return false;
    for (const auto& variable : supportedVariableSet())
        if (text.contains(variable))
            return true;
    return false;
}

QStringList EntryResolver::extractPELQVariables(const QString& text)
{
    QStringList found;
    auto it = variablePattern().globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(0));
    return found;
}

QString EntryResolver::recursiveFindAndReplaceVariables(const ResolvingEntry& entry, const QString& text)
{
    // Called on its own (outside resolveAllVariables) it starts a count of its own.
    LevelCount ownCount;
    std::optional<CountScope> ownScope;
    if (!tCurrentCount)
        ownScope.emplace(ownCount);
    LevelCount& count = *tCurrentCount;

    if (count.counter > kMaxLevels)
        return text;
    ++count.counter;

    ResolutionMark mark(entry);
    QString result = text;
    for (const auto& variable : extractPELQVariables(text)) {
        QString value = findResolveMatch(entry, variable);
        if (containsPELQVariable(value))
            value = recursiveFindAndReplaceVariables(entry, value);
        const auto at = result.indexOf(variable);
        if (at >= 0)
            result.replace(at, variable.size(), value);
    }
    return result;
}

QString EntryResolver::findResolveMatch(const ResolvingEntry& entry, const QString& variable)
{
    const auto index = supportedVariableSet().indexOf(variable);
    if (index < 0)
        return variable;
    const Connection* c = entry.rawConnection();
    switch (SupportedVariables(index)) {
    case SupportedVariables::HOST:
        return resolveHost(c);
    case SupportedVariables::DOMAIN:
        return resolveDomain(c);
    case SupportedVariables::PORT: {
        const qint64 port = resolvePort(c);
        return port != 0 ? QString::number(port) : QString();
    }
    case SupportedVariables::HOST_WITH_PORT:
        return resolveHostWithPort(c);
    case SupportedVariables::PARENT_HOST:
        return resolveParentHost(entry);
    case SupportedVariables::PARENT_NAME:
        return resolveParentName(entry);
    case SupportedVariables::NAME:
        return resolveName(entry);
    case SupportedVariables::ALTERNATE_HOST:
        return textOf(fieldOf(c, "AlternateHosts")).value_or(QString());
    case SupportedVariables::HOST_WITHOUT_DOMAIN:
        return resolveHostWithoutDomain(c);
    case SupportedVariables::REPOSITORY_NAME:
        return entry.vaultName().value_or(QString());
    case SupportedVariables::CREDENTIAL_EMAIL:
        return metaText(c, "AssociatedEmail").value_or(QString());
    case SupportedVariables::CREDENTIAL_UPN:
        return metaText(c, "UPN").value_or(QString());
    case SupportedVariables::CONTACT_USERNAME:
        return resolveContactUserName(entry);
    case SupportedVariables::CONTACT_DOMAIN:
        return resolveContactDomain(entry);
    case SupportedVariables::VPN_USERNAME:
        return slotText(c, "VPN", "UserName");
    case SupportedVariables::VPN_DOMAIN:
        return slotText(c, "VPN", "Domain");
    case SupportedVariables::CUSTOM_FIELD1:
    case SupportedVariables::CUSTOM_FIELD2:
    case SupportedVariables::CUSTOM_FIELD3:
    case SupportedVariables::CUSTOM_FIELD4:
    case SupportedVariables::CUSTOM_FIELD5:
        return customField(c, index - int(SupportedVariables::CUSTOM_FIELD1) + 1);
    }
    return variable;
}

QString EntryResolver::resolveHost(const Connection* c)
{
    const KindSlots* row = slotsOf(c);
    if (!c || !c->connectionType())
        return {};
    switch (*c->connectionType()) {
    case ConnectionType::Credential:
        return credentialHost(*c);
    case ConnectionType::RDPConfigured:
        return rdpConfiguredHost(*c);
    case ConnectionType::TeamViewer:
        return teamViewerHost(*c);
    case ConnectionType::DataEntry:
        return firstPresent({slotTextOf(c, row, &KindSlots::host), metaText(c, "MachineName"), metaText(c, "IP")});
    case ConnectionType::Host:
        return firstPresent({slotTextOf(c, row, &KindSlots::host), c->host()});
    default:
        return slotTextOf(c, row, &KindSlots::host).value_or(QString());
    }
}

QString EntryResolver::resolveDomain(const Connection* c)
{
    const KindSlots* row = slotsOf(c);
    if (row && row->kind == ConnectionType::DataEntry)
        return firstPresent({slotTextOf(c, row, &KindSlots::domain), textOf(slotField(c, "DataEntry", "WebDomain"))});
    return slotTextOf(c, row, &KindSlots::domain).value_or(QString());
}

qint64 EntryResolver::resolvePort(const Connection* c)
{
    const KindSlots* row = slotsOf(c);
    if (!row)
        return 0;
    if (row->kind == ConnectionType::RDPConfigured)
        return extractPort(c->url());
    if (row->kind == ConnectionType::Ftp && c->subMode() == 3)
        return intOf(slotField(c, "Ftp", "ScpPort"));
    return row->port.empty() ? 0 : intOf(slotField(c, row->slot, row->port));
}

QString EntryResolver::resolveHostWithPort(const Connection* c)
{
    const QString host = resolveHost(c);
    const qint64 port = resolvePort(c);
    return port != 0 ? host + QLatin1Char(':') + QString::number(port) : host;
}

QString EntryResolver::resolveHostWithoutDomain(const Connection* c)
{
    const QString host = resolveHost(c);
    if (isValidIP(host))
        return host;
    const QString first = host.section(QLatin1Char('.'), 0, 0);
    return first.isEmpty() ? host : first;
}

QString EntryResolver::resolveName(const ResolvingEntry& entry)
{
    return recursiveFindAndReplaceVariables(entry, entry.rawName().value_or(QString()));
}

QString EntryResolver::resolveParentName(const ResolvingEntry& entry)
{
    const auto parent = unlessUnderResolution(entry.parent());
    if (!parent)
        return {};
    if (const auto name = parent->resolvedName())
        return *name;
    return recursiveFindAndReplaceVariables(*parent, parent->rawName().value_or(QString()));
}

QString EntryResolver::resolveParentHost(const ResolvingEntry& entry)
{
    const auto parent = unlessUnderResolution(entry.parent());
    if (!parent)
        return {};
    return recursiveFindAndReplaceVariables(*parent, resolveHost(parent->rawConnection()));
}

QString EntryResolver::resolveContactUserName(const ResolvingEntry& entry)
{
    return contactValue(entry, "ContactUsername");
}

QString EntryResolver::resolveContactDomain(const ResolvingEntry& entry)
{
    return contactValue(entry, "ContactDomain");
}

bool EntryResolver::isValidIP(const QString& text)
{
    static const QRegularExpression quad(
        QStringLiteral("^((25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$"));
    return quad.match(text).hasMatch() || isIPv6Literal(text);
}

qint64 EntryResolver::extractPort(const std::optional<QString>& url)
{
    if (!url)
        return kDefaultRdpPort;
    const QString address = withoutScheme(*url);
    if (!address.contains(QLatin1Char(':')))
        return kDefaultRdpPort;
    const QStringList parts = address.split(QLatin1Char(':'));
    if (parts.size() <= 2) {
        if (const auto port = parseInteger(parts.last()))
            return *port;
        return extractPortRegex(address);
    }
    // More than one ":": an IPv6 address, whose port can only follow its closing bracket.
    const auto close = address.lastIndexOf(QLatin1Char(']'));
    if (close < 0 || close == address.size() - 1 || address.at(close + 1) != QLatin1Char(':'))
        return kDefaultRdpPort;
    return parseInteger(address.mid(close + 2)).value_or(kDefaultRdpPort);
}

qint64 EntryResolver::extractPortRegex(const QString& url)
{
    const QRegularExpression port(QStringLiteral("(^([A-Za-z0-9_]+):\\/\\/)?([^/]+)?:([0-9]+)"));
    const auto m = port.match(url);
    if (!m.hasMatch())
        return kDefaultRdpPort;
    return parseInteger(m.captured(4)).value_or(kDefaultRdpPort);
}

} // namespace models
