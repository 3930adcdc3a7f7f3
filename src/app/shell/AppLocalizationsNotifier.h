#pragma once

#include "core/Translate.h"
#include "shell/Container.h"

#include <QCoroTask>

class PreferenceStore;

// The UI language of the window. Its first value is the stored choice, else the
// supported language closest to the system's; changing it stores the choice,
// loads its texts first and then switches, so no frame shows raw keys.
class AppLocalizationsNotifier : public StateNotifier<UiLocale> {
public:
    explicit AppLocalizationsNotifier(PreferenceStore* preferences);

    // Stores, preloads and applies a chosen language. Fails (after storing) when the
    // language's texts cannot be loaded; the language then stays as it was.
    QCoro::Task<> changeLanguage(UiLocale locale);
    QCoro::Task<> changeToSystemDefault();

    // The first value from the stored preferences.
    static UiLocale fetchLocale(PreferenceStore* preferences);

private:
    QCoro::Task<> apply(UiLocale locale);

    PreferenceStore* m_preferences;
};

// Reads the preference store the start-up installed.
PreferenceStore* localizationPreferences();
void setLocalizationPreferences(PreferenceStore* preferences);

inline const Provider<AppLocalizationsNotifier> appLocalizationsNotifierProvider{
    QStringLiteral("appLocalizationsNotifierProvider"), true,
    [](Ref&) { return std::make_shared<AppLocalizationsNotifier>(localizationPreferences()); }};
