#pragma once

#include "core/Json.h"

#include <QByteArray>
#include <QCoroTask>
#include <QRgb>
#include <QSet>
#include <QString>

#include <optional>

class PreferenceStore;

enum class AtelionIconStyle { logo, color, gradient, image };

// The icon a user chose for a data source or a group of them. The logo is the default
// and is never stored: an absent icon and a logo icon draw the same.
class AtelionIcon {
public:
    AtelionIconStyle style = AtelionIconStyle::logo;
    std::optional<QString> color;    // "#RRGGBB"
    std::optional<QString> monogram; // empty: the initials of the name
    std::optional<QString> gradient; // a preset of the icon tile
    std::optional<QString> imageId;  // an image of AtelionIconImageStore

    static std::optional<AtelionIcon> tryParse(const std::optional<QString>& text);
    Json toJson() const;
    QString encode() const;
    AtelionIcon copyWith(std::optional<AtelionIconStyle> style = std::nullopt,
                         std::optional<QString> color = std::nullopt, std::optional<QString> monogram = std::nullopt,
                         std::optional<QString> gradient = std::nullopt,
                         std::optional<QString> imageId = std::nullopt) const;
    static QString styleText(AtelionIconStyle style);

    bool operator==(const AtelionIcon&) const = default;
};

// "#FF6600" or "FF6600" as an opaque colour; 0xFF3AA3FF for anything else.
QRgb parseAtelionIconColor(const std::optional<QString>& text);
// Up to two upper-case letters: the first letters of the first two words, else the
// first two characters.
QString atelionNameInitials(const std::optional<QString>& name);

// Group icons, kept in the preferences under "atelionIcon.group." + the group key.
class AtelionIconStore {
public:
    static inline const QString kPrefix = QStringLiteral("atelionIcon.group.");
    // Installed by the start-up sequence; until then nothing is read or written.
    static void setPreferences(PreferenceStore* store);

    static std::optional<AtelionIcon> group(const QString& key);
    static void setGroup(const QString& key, const std::optional<AtelionIcon>& icon);
    static void forgetGroup(const QString& key) { setGroup(key, std::nullopt); }
    static QSet<QString> referencedImageIds();
};

// Uploaded icon images: files "atelion_icons/<id>" in the application-support folder,
// the id being the first 16 hex digits of SHA-256(owner key + bytes) and ".png" or
// ".svg". Only ids of that form are ever read or deleted, so a stored id can never
// reach a file outside the folder.
class AtelionIconImageStore {
public:
    static QString folder();
    static bool isValidId(const QString& id);
    static bool isSvgId(const QString& id) { return id.size() >= 4 && id.endsWith(QStringLiteral(".svg")); }

    static QCoro::Task<std::optional<QString>> save(QString ownerKey, QByteArray bytes, bool isSvg);
    static QCoro::Task<std::optional<QByteArray>> load(QString id);
    static std::optional<QByteArray> cached(const QString& id);
    static QCoro::Task<> remove(QString id);
    // A PNG whose longer side is at most 256 pixels; the input when it cannot be decoded.
    static QByteArray downscalePng(const QByteArray& bytes);
    static void clearCacheForTests();
};
