#include "core/Translate.h"

#include "core/Json.h"
#include "core/OutsideJson.h"

#include <QFile>
#include <QLocale>

#include <stdexcept>

namespace {

QHash<QString, std::shared_ptr<const TranslationBundle>>& bundleCache()
{
    static QHash<QString, std::shared_ptr<const TranslationBundle>> cache;
    return cache;
}

std::shared_ptr<AppLocalizations>& currentLocalizations()
{
    static std::shared_ptr<AppLocalizations> current;
    return current;
}

struct LocaleRow {
    QString key;
    QString name;
    QString nativeName;
};

const QList<LocaleRow>& localeRows()
{
    static const QList<LocaleRow> rows = {
        {QStringLiteral("system-default"), QStringLiteral("System Default"), QStringLiteral("System Default")},
        {QStringLiteral("cs"), QStringLiteral("Czech"), QStringLiteral("čeština")},
        {QStringLiteral("de"), QStringLiteral("German"), QStringLiteral("Deutsch")},
        {QStringLiteral("en-US"), QStringLiteral("English (United States)"), QStringLiteral("English (United States)")},
        {QStringLiteral("es"), QStringLiteral("Spanish"), QStringLiteral("español")},
        {QStringLiteral("fr"), QStringLiteral("French"), QStringLiteral("français")},
        {QStringLiteral("hu"), QStringLiteral("Hungarian"), QStringLiteral("Magyar")},
        {QStringLiteral("it"), QStringLiteral("Italian"), QStringLiteral("Italiano")},
        {QStringLiteral("nl"), QStringLiteral("Dutch"), QStringLiteral("Nederlands")},
        {QStringLiteral("pl"), QStringLiteral("Polish"), QStringLiteral("polski")},
        {QStringLiteral("ru"), QStringLiteral("Russian"), QStringLiteral("русский")},
        {QStringLiteral("sv"), QStringLiteral("Swedish"), QStringLiteral("svenska")},
        {QStringLiteral("tr"), QStringLiteral("Turkish"), QStringLiteral("Türkçe")},
        {QStringLiteral("uk"), QStringLiteral("Ukrainian"), QStringLiteral("українська")},
        {QStringLiteral("zh-CHS"), QStringLiteral("Chinese"), QStringLiteral("中文")},
        {QStringLiteral("zh-TW"), QStringLiteral("Chinese"), QStringLiteral("中文（台灣)")},
    };
    return rows;
}

const LocaleRow* findRow(const QString& key)
{
    for (const auto& row : localeRows()) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

QString UiLocale::toLanguageTag() const
{
    return countryCode.isEmpty() ? languageCode : languageCode + QLatin1Char('-') + countryCode;
}

QString fillPlaceholders(const QString& text, const QList<std::optional<QString>>& values)
{
    if (values.isEmpty() || !text.contains(QLatin1Char('{'))) {
        return text;
    }
    QString out;
    out.reserve(text.size());
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('{')) {
            int j = i + 1;
            while (j < n && text.at(j).isDigit()) {
                ++j;
            }
            if (j > i + 1 && j < n && text.at(j) == QLatin1Char('}')) {
                bool ok = false;
                const int index = text.mid(i + 1, j - i - 1).toInt(&ok);
                if (ok && index < values.size()) {
                    out += values.at(index).value_or(QString());
                    i = j + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

QString AppLocalizations::assetPathFor(const UiLocale& locale)
{
    const QString language = LocaleHelper::canonicalLanguage(locale.languageCode);
    const QString country = LocaleHelper::canonicalCountry(locale.countryCode);
    QString suffix;
    if (language == QStringLiteral("en")) {
        suffix = QStringLiteral("_US");
    } else if (language == QStringLiteral("zh")) {
        suffix = country == QStringLiteral("CHS") ? QStringLiteral("-CHS") : QStringLiteral("-TW");
    }
    return kAssetFolder + language + suffix + QStringLiteral(".json");
}

std::shared_ptr<const TranslationBundle> AppLocalizations::cachedBundle(const QString& assetPath)
{
    return bundleCache().value(assetPath);
}

std::shared_ptr<const TranslationBundle> AppLocalizations::loadBundle(const QString& assetPath)
{
    if (auto cached = cachedBundle(assetPath)) {
        return cached;
    }
    QFile file(assetPath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(("Unable to load asset: " + assetPath).toStdString());
    }
    const QByteArray bytes = file.readAll();
    const Json doc = OutsideJson::tryParse(bytes).value_or(Json());
    if (!doc.is_object()) {
        throw std::runtime_error(("Translation asset is not a JSON object: " + assetPath).toStdString());
    }
    auto bundle = std::make_shared<TranslationBundle>();
    bundle->reserve(static_cast<qsizetype>(doc.size()));
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const QString value = it.value().is_string() ? QString::fromStdString(it.value().get<std::string>())
                                                     : QString::fromStdString(it.value().dump());
        bundle->insert(QString::fromStdString(it.key()), value);
    }
    bundleCache().insert(assetPath, bundle);
    return bundle;
}

void AppLocalizations::load()
{
    m_localizedStrings = loadBundle(assetPathFor(m_locale));
    m_localizedStaticStrings = loadBundle(kFallbackAsset);
}

void AppLocalizations::loadFromCache(std::shared_ptr<const TranslationBundle> language,
                                     std::shared_ptr<const TranslationBundle> fallback)
{
    m_localizedStrings = std::move(language);
    m_localizedStaticStrings = std::move(fallback);
}

QString AppLocalizations::translate(const QString& key, const QList<std::optional<QString>>& valuesToReplace) const
{
    const QString* text = nullptr;
    if (m_localizedStrings) {
        auto it = m_localizedStrings->constFind(key);
        if (it != m_localizedStrings->constEnd()) {
            text = &it.value();
        }
    }
    if (text == nullptr && m_localizedStaticStrings) {
        auto it = m_localizedStaticStrings->constFind(key);
        if (it != m_localizedStaticStrings->constEnd()) {
            text = &it.value();
        }
    }
    if (text == nullptr) {
        return key;
    }
    return fillPlaceholders(*text, valuesToReplace);
}

bool AppLocalizations::exists(const QString& key) const
{
    return m_localizedStrings && m_localizedStrings->contains(key);
}

bool AppLocalizations::isSupported(const UiLocale& locale)
{
    const QString language = LocaleHelper::canonicalLanguage(locale.languageCode);
    for (const auto& l : LocaleHelper::getLocales()) {
        if (l.languageCode == language) {
            return true;
        }
    }
    return false;
}

AppLocalizations* AppLocalizations::current()
{
    return currentLocalizations().get();
}

void AppLocalizations::setCurrent(std::shared_ptr<AppLocalizations> localizations)
{
    currentLocalizations() = std::move(localizations);
}

QString Translate(const QString& key, const QList<std::optional<QString>>& valuesToReplace, TranslateOptions options)
{
    if (key.isNull()) {
        return QString(QLatin1String(""));
    }
    AppLocalizations* l10n = AppLocalizations::current();
    if (l10n == nullptr) {
        return key;
    }
    QString text = l10n->translate(key, valuesToReplace);
    if (options.toLowerCase ||
        (options.lowerIfGerman && LocaleHelper::canonicalLanguage(l10n->locale().languageCode) == QStringLiteral("de"))) {
        text = text.toLower();
    }
    if (options.removeNewlines) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return text;
}

QString Translate(const QString& key, const QString& value, TranslateOptions options)
{
    return Translate(key, QList<std::optional<QString>>{value}, options);
}

QString appLocalizations_GetLanguageCode()
{
    auto* l10n = AppLocalizations::current();
    return l10n ? LocaleHelper::canonicalLanguage(l10n->locale().languageCode) : QString();
}

QString appLocalizations_GetLanguageTag()
{
    auto* l10n = AppLocalizations::current();
    return l10n ? l10n->locale().toLanguageTag() : QString();
}

bool appLocalizations_TranslationExist(const QString& key)
{
    auto* l10n = AppLocalizations::current();
    return l10n != nullptr && l10n->exists(key);
}

void appLocalizations_PreloadLocale(const UiLocale& locale)
{
    AppLocalizations::loadBundle(AppLocalizations::assetPathFor(locale));
    AppLocalizations::loadBundle(AppLocalizations::kFallbackAsset);
}

QList<UiLocale> LocaleHelper::getLocales()
{
    return {
        {QStringLiteral("cs"), {}}, {QStringLiteral("de"), {}}, {QStringLiteral("en"), QStringLiteral("US")},
        {QStringLiteral("es"), {}}, {QStringLiteral("fr"), {}}, {QStringLiteral("hu"), {}},
        {QStringLiteral("it"), {}}, {QStringLiteral("nl"), {}}, {QStringLiteral("pl"), {}},
        {QStringLiteral("ru"), {}}, {QStringLiteral("sv"), {}}, {QStringLiteral("tr"), {}},
        {QStringLiteral("uk"), {}}, {QStringLiteral("zh"), QStringLiteral("CHS")}, {QStringLiteral("zh"), QStringLiteral("TW")},
    };
}

QString LocaleHelper::canonicalLanguage(const QString& code)
{
    static const QHash<QString, QString> replaced = {
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    return replaced.value(code, code);
}

QString LocaleHelper::canonicalCountry(const QString& code)
{
    static const QHash<QString, QString> replaced = {
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    return replaced.value(code, code);
}

UiLocale LocaleHelper::getSystemLocale(std::optional<UiLocale> platform)
{
    if (!platform) {
        const QStringList parts = QLocale::system().name().split(QLatin1Char('_'));
        platform = UiLocale{parts.value(0), parts.value(1)};
    }
    const QString language = canonicalLanguage(platform->languageCode);
    const QString country = canonicalCountry(platform->countryCode);
    const auto locales = getLocales();
    for (const auto& l : locales) {
        if (l.languageCode == language && l.countryCode == country) {
            return l;
        }
    }
    for (const auto& l : locales) {
        if (l.languageCode == language) {
            return l;
        }
    }
    return {QStringLiteral("en"), QStringLiteral("US")};
}

QString LocaleHelper::getLocalKey(const QString& language, const QString& country)
{
    return country.isEmpty() ? language : language + QLatin1Char('-') + country;
}

std::optional<QString> LocaleHelper::getLocaleNameByCode(const QString& language, const QString& country)
{
    const auto* row = findRow(getLocalKey(language, country));
    return row ? std::optional<QString>(row->name) : std::nullopt;
}

std::optional<QString> LocaleHelper::getLocaleNativeNameByCode(const QString& language, const QString& country)
{
    const auto* row = findRow(getLocalKey(language, country));
    return row ? std::optional<QString>(row->nativeName) : std::nullopt;
}
