#pragma once

#include "models/enums/AWSCredentialMode.h"
#include "models/enums/ConnectionType.h"
#include "models/enums/ContactConnectionType.h"
#include "models/enums/CredentialResolverConnectionType.h"
#include "models/enums/DataEntryConnectionType.h"
#include "models/enums/DocumentConnectionType.h"
#include "models/enums/GroupConnectionType.h"
#include "models/enums/PamConnectionType.h"
#include "models/enums/SessionToolConnectionType.h"
#include "models/enums/SyncConnectionType.h"
#include "models/enums/VMWareApplication.h"
#include "models/enums/VNCType.h"
#include "models/enums/VPNApplication.h"

#include <QColor>
#include <QString>

#include <optional>
#include <utility>

// The typed sub-type facts of an entry model, as the callers collect them from a full
// connection, a partial server entry, a search result or a template. Any may be absent.
struct ConnectionSubTypeData {
    std::optional<models::ContactConnectionType> contactType;
    std::optional<models::CredentialResolverConnectionType> credentialType;
    std::optional<models::DataEntryConnectionType> dataEntryType;
    std::optional<models::DocumentConnectionType> documentType;
    std::optional<models::GroupConnectionType> groupType;
    std::optional<QString> masterSubType;
    std::optional<models::PamConnectionType> pamType;
    std::optional<models::SessionToolConnectionType> sessionToolType;
    std::optional<models::SyncConnectionType> syncType;
    std::optional<models::VMWareApplication> vmwareApplication;
    std::optional<models::VNCType> vncType;
    std::optional<models::VPNApplication> vpnApplication;
    std::optional<models::AWSCredentialMode> awsCredentialMode;
};

// How an entry is drawn: the glyph of the program's icon font for its type and
// sub-type, the colour it is painted in, and the icons users pick ("SampleKey1Red").
// Glyphs are program code points; GlyphTable says which font glyph draws each.
class ImageHelper {
public:
    static constexpr int kFallbackGlyph = 0xEA59;
    static constexpr QRgb kDefaultColor = 0xFF2481EC;
    static constexpr QRgb credentialColor = 0xFFEB7203;

    // One member of the parsed sub-type: which parameter and its value text.
    struct SubType {
        QString parameter; // "credentialType", "masterSubType"...; empty: none
        QString value;     // member name, position (VPN) or raw text (master sub-type)
    };

    static int getIconData(std::optional<models::ConnectionType> type, std::optional<QString> subType = std::nullopt,
                           const ConnectionSubTypeData* subTypeData = nullptr);
    // The icon key of a type and its parsed sub-type ("connectionType=26&credentialType=OTP").
    static QString iconKey(models::ConnectionType type, const SubType& subType,
                           std::optional<models::AWSCredentialMode> awsCredentialMode);
    static SubType parseSubType(models::ConnectionType type, const std::optional<QString>& subType,
                                const ConnectionSubTypeData* subTypeData);
    // The glyph of an icon key; the fallback glyph for an unknown key.
    static int glyphForKey(const QString& key);
    static int entryIconCount();

    static QRgb getIconColor(std::optional<models::ConnectionType> type,
                             std::optional<QString> subType = std::nullopt);

    // (colour, glyph) of a custom icon text such as "[SampleKey1Red]".
    static std::pair<QRgb, int> getCustomIconDataAndColor(const QString& text, bool isDarkTheme, int defaultGlyph);
    static QString cleanBrackets(QString text);
    // The custom icon text of a glyph and colour ("SampleKey1Blue"); empty when the
    // glyph is no custom icon.
    static QString getCustomSvgName(QRgb color, int glyph);
    // The custom icon names in table order with their glyphs.
    static const QList<std::pair<QString, int>>& customIcons();
    static std::optional<int> getCustomIconDataFromSvgName(const QString& name);
    static const QList<std::pair<QString, QRgb>>& colorNames();
};

class HexColor {
public:
    // "#RRGGBB" in upper case; alpha is dropped.
    static QString toHex(QRgb color);
    static QString toHex(const QColor& color) { return toHex(color.rgba()); }
};
