#include "shell/ThemeState.h"

#include "core/PlatformColorScheme.h"
#include "core/PreferenceStore.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
std::function<Brightness()>& brightnessSource()
{
    static std::function<Brightness()> source;
    return source;
}
} // namespace

ThemeMode themeModeFromValue(std::optional<qint64> value)
{
    if (value == 0) {
        return ThemeMode::light;
    }
    if (value == 1) {
        return ThemeMode::dark;
    }
    return ThemeMode::system;
}

int themeModeValue(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::light:
        return 0;
    case ThemeMode::dark:
        return 1;
    case ThemeMode::system:
        break;
    }
    return 2;
}

Brightness platformBrightness()
{
    if (brightnessSource()) {
        return brightnessSource()();
    }
    if (const PlatformColorScheme* reader = PlatformColorScheme::instance()) {
        switch (reader->preference()) {
        case PlatformColorScheme::Preference::dark:
            return Brightness::dark;
        case PlatformColorScheme::Preference::light:
            return Brightness::light;
        case PlatformColorScheme::Preference::noPreference:
            break;
        }
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        const QPalette palette = QGuiApplication::palette();
        return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()
                   ? Brightness::dark
                   : Brightness::light;
    }
    return Brightness::light;
}

void setPlatformBrightnessSource(std::function<Brightness()> source)
{
    brightnessSource() = std::move(source);
}

PlatformBrightnessNotifier::PlatformBrightnessNotifier() : StateNotifier<Brightness>(platformBrightness())
{
    if (PlatformColorScheme* reader = PlatformColorScheme::instance()) {
        QObject::connect(reader, &PlatformColorScheme::changed, this, &PlatformBrightnessNotifier::refresh);
    }
}

ThemeModeNotifier::ThemeModeNotifier()
    : StateNotifier<ThemeMode>(themeModeFromValue(PreferenceStore::instance().getInt(QStringLiteral("themeValue"))))
{
}

Brightness brightnessFor(ThemeMode mode, Brightness platform)
{
    switch (mode) {
    case ThemeMode::dark:
        return Brightness::dark;
    case ThemeMode::system:
        return platform;
    case ThemeMode::light:
        break;
    }
    return Brightness::light;
}

Brightness brightnessFor(ThemeMode mode)
{
    return brightnessFor(mode, platformBrightness());
}

WSemanticColorsPtr themeColors(Ref& ref)
{
    const ThemeMode mode = ref.watch(themeModeNotifierProvider).state();
    // Only a theme that follows the system listens to the desktop.
    const Brightness platform =
        mode == ThemeMode::system ? ref.watch(platformBrightnessProvider).state() : Brightness::light;
    return brightnessFor(mode, platform) == Brightness::dark ? darkBlueColors() : lightColors();
}

AppThemeData appThemeData(Ref& ref)
{
    AppThemeData data;
    data.colors = ref.watch(themeColorsProvider).state();
    data.brightness = data.colors->isDark() ? Brightness::dark : Brightness::light;
    return data;
}

AppThemeData themeDataNavigation()
{
    AppThemeData data;
    data.colors = darkBlueColors();
    data.brightness = Brightness::dark;
    return data;
}
