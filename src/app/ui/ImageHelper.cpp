#include "ui/ImageHelper.h"

#include "ui/EntryIconData.inc"
#include "ui/GlyphTable.h"

#include <QHash>

using namespace models;

namespace {

// The sub-type kinds in the order their parameters are appended to a key.
enum class Kind { contact, credential, dataEntry, document, group, pam, sessionTool, sync, vmware, vnc, vpn };

struct KindRow {
    Kind kind;
    ConnectionType type;
    const char* parameter;
    const EnumType& (*table)();
};

const KindRow kKinds[] = {
    {Kind::contact, ConnectionType::Contact, "contactType", []() -> const EnumType& { return enumTypeOf<ContactConnectionType>(); }},
    {Kind::credential, ConnectionType::Credential, "credentialType",
     []() -> const EnumType& { return enumTypeOf<CredentialResolverConnectionType>(); }},
    {Kind::dataEntry, ConnectionType::DataEntry, "dataEntryType", []() -> const EnumType& { return enumTypeOf<DataEntryConnectionType>(); }},
    {Kind::document, ConnectionType::Document, "documentType", []() -> const EnumType& { return enumTypeOf<DocumentConnectionType>(); }},
    {Kind::group, ConnectionType::Group, "groupType", []() -> const EnumType& { return enumTypeOf<GroupConnectionType>(); }},
    {Kind::pam, ConnectionType::PAM, "pamType", []() -> const EnumType& { return enumTypeOf<PamConnectionType>(); }},
    {Kind::sessionTool, ConnectionType::SessionTool, "sessionToolType",
     []() -> const EnumType& { return enumTypeOf<SessionToolConnectionType>(); }},
    {Kind::sync, ConnectionType::Sync, "syncType", []() -> const EnumType& { return enumTypeOf<SyncConnectionType>(); }},
    {Kind::vmware, ConnectionType::VMWare, "vmwareApplication", []() -> const EnumType& { return enumTypeOf<VMWareApplication>(); }},
    {Kind::vnc, ConnectionType::VNC, "vncType", []() -> const EnumType& { return enumTypeOf<VNCType>(); }},
    {Kind::vpn, ConnectionType::VPN, "vpnApplication", []() -> const EnumType& { return enumTypeOf<VPNApplication>(); }},
};

const KindRow* kindOf(ConnectionType type)
{
    for (const KindRow& row : kKinds) {
        if (row.type == type) {
            return &row;
        }
    }
    return nullptr;
}

bool meaningful(const std::optional<QString>& text)
{
    return text && !text->isEmpty() && *text != QStringLiteral("Default") && *text != QStringLiteral("null");
}

template <class E>
QString nameOf(E value)
{
    return QString::fromLatin1(enumMemberName(value));
}

// The member of the type data that belongs to `kind`, as key text.
std::optional<QString> typedMember(Kind kind, const ConnectionSubTypeData& d)
{
    switch (kind) {
    case Kind::contact: return d.contactType ? std::optional(nameOf(*d.contactType)) : std::nullopt;
    case Kind::credential: return d.credentialType ? std::optional(nameOf(*d.credentialType)) : std::nullopt;
    case Kind::dataEntry: return d.dataEntryType ? std::optional(nameOf(*d.dataEntryType)) : std::nullopt;
    case Kind::document: return d.documentType ? std::optional(nameOf(*d.documentType)) : std::nullopt;
    case Kind::group: return d.groupType ? std::optional(nameOf(*d.groupType)) : std::nullopt;
    case Kind::pam: return d.pamType ? std::optional(nameOf(*d.pamType)) : std::nullopt;
    case Kind::sessionTool: return d.sessionToolType ? std::optional(nameOf(*d.sessionToolType)) : std::nullopt;
    case Kind::sync: return d.syncType ? std::optional(nameOf(*d.syncType)) : std::nullopt;
    case Kind::vmware: return d.vmwareApplication ? std::optional(nameOf(*d.vmwareApplication)) : std::nullopt;
    case Kind::vnc: return d.vncType ? std::optional(nameOf(*d.vncType)) : std::nullopt;
    case Kind::vpn:
        if (d.vpnApplication && *d.vpnApplication != VPNApplication::Default) {
            return nameOf(*d.vpnApplication);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

const QHash<QString, int>& entryIcons()
{
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
#define QUENDUVAR_ENTRY_ICON_ROW(key, role) t.insert(QStringLiteral(key), GlyphTable::of(IconRole::role).programCodePoint);
        QUENDUVAR_ENTRY_ICONS(QUENDUVAR_ENTRY_ICON_ROW)
#undef QUENDUVAR_ENTRY_ICON_ROW
        return t;
    }();
    return table;
}

} // namespace

ImageHelper::SubType ImageHelper::parseSubType(ConnectionType type, const std::optional<QString>& subType,
                                               const ConnectionSubTypeData* subTypeData)
{
    const KindRow* kind = kindOf(type);
    if (meaningful(subType)) {
        if (kind != nullptr && kind->table().memberNamed(subType->toStdString()) != nullptr) {
            return {QString::fromLatin1(kind->parameter), *subType};
        }
        return {QStringLiteral("masterSubType"), *subType};
    }
    if (subTypeData == nullptr) {
        return {};
    }
    if (kind != nullptr) {
        if (const auto member = typedMember(kind->kind, *subTypeData)) {
            return {QString::fromLatin1(kind->parameter), *member};
        }
    }
    if (type == ConnectionType::VPN && subTypeData->vpnApplication
        && *subTypeData->vpnApplication != VPNApplication::Default) {
        return {QStringLiteral("vpnApplication"), nameOf(*subTypeData->vpnApplication)};
    }
    if (meaningful(subTypeData->masterSubType)) {
        return {QStringLiteral("masterSubType"), *subTypeData->masterSubType};
    }
    return {};
}

QString ImageHelper::iconKey(ConnectionType type, const SubType& subType,
                             std::optional<AWSCredentialMode> awsCredentialMode)
{
    QString key = QStringLiteral("connectionType=") + QString::number(enumPosition(type));
    if (subType.parameter.isEmpty()) {
        return key;
    }
    if (subType.parameter == QStringLiteral("vpnApplication")) {
        const EnumMember* member = enumTypeOf<VPNApplication>().memberNamed(subType.value.toStdString());
        if (member == nullptr || member->code == qint64(VPNApplication::Default)) {
            return key;
        }
        return key + QStringLiteral("&vpnApplication=") + QString::number(enumTypeOf<VPNApplication>().positionOf(member->code));
    }
    if (subType.parameter == QStringLiteral("masterSubType") && !meaningful(subType.value)) {
        return key;
    }
    key += u'&' + subType.parameter + u'=' + subType.value;
    if (subType.parameter == QStringLiteral("pamType") && subType.value == QStringLiteral("AWSIAMUser")
        && awsCredentialMode) {
        key += QStringLiteral("&awsCredentialMode=") + nameOf(*awsCredentialMode);
    }
    return key;
}

int ImageHelper::glyphForKey(const QString& key)
{
    return entryIcons().value(key, kFallbackGlyph);
}

int ImageHelper::entryIconCount()
{
    return int(entryIcons().size());
}

int ImageHelper::getIconData(std::optional<ConnectionType> type, std::optional<QString> subType,
                             const ConnectionSubTypeData* subTypeData)
{
    if (!type) {
        return kFallbackGlyph;
    }
    const SubType parsed = parseSubType(*type, subType, subTypeData);
    const auto mode = subTypeData ? subTypeData->awsCredentialMode : std::nullopt;
    return glyphForKey(iconKey(*type, parsed, mode));
}

QRgb ImageHelper::getIconColor(std::optional<ConnectionType> type, std::optional<QString> subType)
{
    if (!type) {
        return kDefaultColor;
    }
    switch (*type) {
    case ConnectionType::Root:
    case ConnectionType::Group: return 0xFFEAB666;
    case ConnectionType::Credential: return credentialColor;
    case ConnectionType::SessionTool: return 0xFF339900;
    case ConnectionType::VPN: return 0xFF8C644B;
    case ConnectionType::PAM:
        return subType == QStringLiteral("Group") || subType == QStringLiteral("Root") ? 0xFFEAB666 : 0xFF61AA30;
    default: return kDefaultColor;
    }
}

const QList<std::pair<QString, QRgb>>& ImageHelper::colorNames()
{
    static const QList<std::pair<QString, QRgb>> kColors = {
        {QStringLiteral("Blue"), 0xFF2481EC},   {QStringLiteral("Forest"), 0xFF339900}, {QStringLiteral("Green"), 0xFF00FF00},
        {QStringLiteral("Grey"), 0xFF787878},   {QStringLiteral("Orange"), 0xFFFF9900}, {QStringLiteral("Purple"), 0xFFCC66CC},
        {QStringLiteral("Red"), 0xFFFF0000},    {QStringLiteral("Royal"), 0xFF3300CC},  {QStringLiteral("Yellow"), 0xFFEAB666},
        {QStringLiteral("Black"), 0xFF0A0A0A},
    };
    return kColors;
}

const QList<std::pair<QString, int>>& ImageHelper::customIcons()
{
    static const QList<std::pair<QString, int>> kIcons = {
#define QUENDUVAR_CUSTOM_ICON_ROW(name, role) {QStringLiteral(name), GlyphTable::of(IconRole::role).programCodePoint},
        QUENDUVAR_CUSTOM_ICONS(QUENDUVAR_CUSTOM_ICON_ROW)
#undef QUENDUVAR_CUSTOM_ICON_ROW
    };
    return kIcons;
}

std::optional<int> ImageHelper::getCustomIconDataFromSvgName(const QString& name)
{
    static const QHash<QString, int> byName = [] {
        QHash<QString, int> h;
        for (const auto& [n, glyph] : customIcons()) {
            h.insert(n, glyph);
        }
        return h;
    }();
    const auto it = byName.constFind(name);
    return it == byName.constEnd() ? std::nullopt : std::optional(*it);
}

QString ImageHelper::cleanBrackets(QString text)
{
    text.remove(u'[');
    text.remove(u']');
    return text;
}

std::pair<QRgb, int> ImageHelper::getCustomIconDataAndColor(const QString& text, bool isDarkTheme, int defaultGlyph)
{
    const QString clean = cleanBrackets(text);
    QStringList pieces;
    for (const QChar c : clean) {
        if ((c >= u'A' && c <= u'Z') || pieces.isEmpty()) {
            pieces << QString(c);
        } else {
            pieces.last() += c;
        }
    }
    QString colorName = QStringLiteral("Blue");
    if (!pieces.isEmpty()) {
        for (const auto& [name, color] : colorNames()) {
            if (pieces.last() == name) {
                colorName = name;
                pieces.removeLast();
                break;
            }
        }
    }
    const int glyph = getCustomIconDataFromSvgName(pieces.join(QString())).value_or(defaultGlyph);
    if (colorName == QStringLiteral("Black") && isDarkTheme) {
        return {0xFFFFFFFF, glyph};
    }
    QRgb color = 0xFF2481EC;
    for (const auto& [name, value] : colorNames()) {
        if (name == colorName) {
            color = value;
        }
    }
    return {color, glyph};
}

QString ImageHelper::getCustomSvgName(QRgb color, int glyph)
{
    QString name;
    for (const auto& [n, g] : customIcons()) {
        if (g == glyph) {
            name = n;
            break;
        }
    }
    if (name.isEmpty()) {
        return {};
    }
    QString colorName = QStringLiteral("Blue");
    for (const auto& [n, value] : colorNames()) {
        if (value == color) {
            colorName = n;
            break;
        }
    }
    return name + colorName;
}

QString HexColor::toHex(QRgb color)
{
    return (QStringLiteral("#") + QStringLiteral("%1").arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0'))).toUpper();
}
