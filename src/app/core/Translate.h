#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A UI locale: a language code and an optional country code, both canonical.
struct UiLocale {
    QString languageCode;
    QString countryCode; // empty when the locale has none
    bool operator==(const UiLocale&) const = default;
    // "en-US", "zh-CHS", "de".
    QString toLanguageTag() const;
};

// Bundles: one key-to-text map per language file, decoded once and kept.
using TranslationBundle = QHash<QString, QString>;

// The texts of one locale, with US English as the fallback.
class AppLocalizations {
public:
    static inline const QString kAssetFolder = QStringLiteral(":/packages/atelion_translations/assets/i18n/");
    static inline const QString kFallbackAsset = kAssetFolder + QStringLiteral("en_US.json");

    explicit AppLocalizations(UiLocale locale) : m_locale(std::move(locale)) {}

    const UiLocale& locale() const { return m_locale; }
    // Loads the locale's bundle, then the US English one. Throws when an asset is
    // missing or is not a JSON object.
    void load();
    void loadFromCache(std::shared_ptr<const TranslationBundle> language, std::shared_ptr<const TranslationBundle> fallback);

    // The locale's text, else the US English text (placeholders filled), else the key.
    QString translate(const QString& key, const QList<std::optional<QString>>& valuesToReplace = {}) const;
    bool exists(const QString& key) const;

    static QString assetPathFor(const UiLocale& locale);
    static std::shared_ptr<const TranslationBundle> loadBundle(const QString& assetPath);
    static std::shared_ptr<const TranslationBundle> cachedBundle(const QString& assetPath);
    static bool isSupported(const UiLocale& locale);

    // The localisations of the main window; null before its root view exists.
    static AppLocalizations* current();
    static void setCurrent(std::shared_ptr<AppLocalizations> localizations);

private:
    UiLocale m_locale;
    std::shared_ptr<const TranslationBundle> m_localizedStrings;
    std::shared_ptr<const TranslationBundle> m_localizedStaticStrings;
};

// Fills "{0}", "{1}" … in one pass over the text: a value is inserted as it is, so
// placeholders inside a value (a user's own text) stay untouched. A placeholder
// without a value stays; a null value fills the empty text.
QString fillPlaceholders(const QString& text, const QList<std::optional<QString>>& values);

struct TranslateOptions {
    bool toLowerCase = false;
    bool lowerIfGerman = false;
    bool removeNewlines = false;
};

// The localised text for a key. Before the main window's localisations exist it
// returns the key unchanged.
QString Translate(const QString& key, const QList<std::optional<QString>>& valuesToReplace = {},
                  TranslateOptions options = {});
QString Translate(const QString& key, const QString& value, TranslateOptions options = {});

QString appLocalizations_GetLanguageCode();
QString appLocalizations_GetLanguageTag();
bool appLocalizations_TranslationExist(const QString& key);
// Loads the locale's bundle and the US English bundle into the cache.
void appLocalizations_PreloadLocale(const UiLocale& locale);

// The supported UI languages and their names.
class LocaleHelper {
public:
    static QList<UiLocale> getLocales();
    // The supported locale that best matches the given platform locale (the system's
    // when none is given).
    static UiLocale getSystemLocale(std::optional<UiLocale> platform = std::nullopt);
    static QString getLocalKey(const QString& language, const QString& country);
    static std::optional<QString> getLocaleNameByCode(const QString& language, const QString& country);
    static std::optional<QString> getLocaleNativeNameByCode(const QString& language, const QString& country);
    static QString canonicalLanguage(const QString& code);
    static QString canonicalCountry(const QString& code);
};
