#include "shell/AppLocalizationsNotifier.h"

#include "core/PreferenceStore.h"

#include <QLocale>

namespace {
PreferenceStore* g_preferences = nullptr;

UiLocale applyDefaultLocale(UiLocale locale)
{
    // Dates and numbers follow the UI language.
    QLocale::setDefault(QLocale(locale.toLanguageTag()));
    return locale;
}
} // namespace

PreferenceStore* localizationPreferences()
{
    return g_preferences;
}

void setLocalizationPreferences(PreferenceStore* preferences)
{
    g_preferences = preferences;
}

UiLocale AppLocalizationsNotifier::fetchLocale(PreferenceStore* preferences)
{
    const auto language = preferences ? preferences->getString(QStringLiteral("languageCode")) : std::nullopt;
    if (language && *language != QStringLiteral("system-default")) {
        const QString country = preferences->getString(QStringLiteral("countryCode")).value_or(QString());
        return UiLocale{*language, country};
    }
    return LocaleHelper::getSystemLocale();
}

AppLocalizationsNotifier::AppLocalizationsNotifier(PreferenceStore* preferences)
    : StateNotifier<UiLocale>(applyDefaultLocale(fetchLocale(preferences))), m_preferences(preferences)
{
}

QCoro::Task<> AppLocalizationsNotifier::apply(UiLocale locale)
{
    appLocalizations_PreloadLocale(locale);
    // The texts are cached now, so the window's localisations switch in one step.
    auto l10n = std::make_shared<AppLocalizations>(locale);
    l10n->load();
    if (AppLocalizations::current() != nullptr) {
        AppLocalizations::setCurrent(l10n);
    }
    setState(applyDefaultLocale(locale));
    co_return;
}

QCoro::Task<> AppLocalizationsNotifier::changeLanguage(UiLocale locale)
{
    if (m_preferences) {
        m_preferences->setString(QStringLiteral("languageCode"), LocaleHelper::canonicalLanguage(locale.languageCode));
        m_preferences->setString(QStringLiteral("countryCode"), LocaleHelper::canonicalCountry(locale.countryCode));
    }
    co_await apply(std::move(locale));
}

QCoro::Task<> AppLocalizationsNotifier::changeToSystemDefault()
{
    if (m_preferences) {
        m_preferences->setString(QStringLiteral("languageCode"), QStringLiteral("system-default"));
        m_preferences->setString(QStringLiteral("countryCode"), QString(QLatin1String("")));
    }
    co_await apply(LocaleHelper::getSystemLocale());
}
