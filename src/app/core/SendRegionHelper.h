#pragma once

#include <QList>
#include <QString>

#include <optional>

// The regions of the secure-send service, in this order.
enum class QuenduvarSendRegion { com, eu, xyz };

class QuenduvarSendRegionInfo {
public:
    static QList<QuenduvarSendRegion> all() { return {QuenduvarSendRegion::com, QuenduvarSendRegion::eu, QuenduvarSendRegion::xyz}; }
    // The stored name ("com", "eu", "xyz").
    static QString name(QuenduvarSendRegion region);
    static QString labelKey(QuenduvarSendRegion region);
    static QString label(QuenduvarSendRegion region);
    // The region's base address: an https address without a trailing "/" (the
    // installation's "sendRegions", else the maker's placeholder).
    static QString baseUrl(QuenduvarSendRegion region);
    // The region of exactly that name.
    static std::optional<QuenduvarSendRegion> fromName(const QString& name);
    // The first region whose base address equals the trimmed, lower-cased text or is
    // followed in it by "/"; none for an absent or empty text.
    static std::optional<QuenduvarSendRegion> fromUrl(const std::optional<QString>& text);
};

// Which secure-send region the program talks to: a group policy may force one, the
// user may choose one, a data source may name the one it belongs to, and the developer
// switch ("useDev") unlocks the staging region. Nothing is cached: every call reads the
// preferences (Configuration::requirePreferences, which throws "RefHolder not
// initialized" before start-up installed them) and the loaded policies.
class SendRegionHelper {
public:
    static inline const QString kRegionKey = QStringLiteral("quenduvarSendRegion");
    static inline const QString kInheritedUrlKey = QStringLiteral("inheritedQuenduvarSendUrl");

    // Policy 1 forces com, 2 forces eu; anything else nothing.
    static std::optional<QuenduvarSendRegion> forcedRegion();
    static bool isForcedByPolicy();
    static QuenduvarSendRegion defaultRegion();
    static bool isRegionSelectable(QuenduvarSendRegion region);
    static QList<QuenduvarSendRegion> selectableRegions();
    static QuenduvarSendRegion selectedRegion();
    static void setSelectedRegion(QuenduvarSendRegion region);
    static bool isActiveRegionStaging();
    static QString activeSendBaseUrl();
    // The forced region, else the inherited address's region, else the selected one:
    // always one of the regions' own addresses.
    static QString atelionSendBaseUrl();
    // A non-empty address is stored; an absent or empty one removes the key.
    static void cacheInheritedSendUrl(const std::optional<QString>& url);
    // The data-source setting of a server: 0 com, 1 eu, 2 xyz; anything else removes it.
    static void cacheInheritedSendRegionCode(std::optional<qint64> code);

    static std::optional<QString> inheritedSendUrl();
    static std::optional<QuenduvarSendRegion> inheritedRegion();
    static bool isStagingEnabled();
};
