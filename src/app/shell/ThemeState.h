#pragma once

#include "shell/Container.h"
#include "shell/WSemanticColors.h"

#include <QColor>
#include <QString>

#include <functional>

enum class ThemeMode { light, dark, system };
enum class Brightness { light, dark };

// The theme mode stored as the preference "themeValue": 0 light, 1 dark,
// 2 follow the system (also when missing or unknown).
ThemeMode themeModeFromValue(std::optional<qint64> value);
int themeModeValue(ThemeMode mode);

// The shell's part of the theme: the colour set the mode selects, the brightness
// and the scheme roles taken from the set. The widget kit builds its styles on it.
struct AppThemeData {
    Brightness brightness = Brightness::light;
    WSemanticColorsPtr colors;
    QString fontFamily = QStringLiteral("OpenSans");
    int dividerThickness = 1;

    QColor primary() const { return colors->textPrimary; } // also onSurface
    QColor onPrimary() const { return colors->accentBrand; }
    QColor secondary() const { return colors->textTertiary; }
    QColor onSecondary() const { return colors->accentBrand200; }
    QColor error() const { return colors->textDanger; }
    QColor onError() const { return colors->accentDanger400; }
    QColor surface() const { return colors->surfaceDefault; }
    QColor hover() const { return colors->overlayHover; }
    QColor divider() const { return colors->borderDivider; }

    // Colour sets compare by identity.
    bool operator==(const AppThemeData&) const = default;
};

// The desktop's light or dark preference: the installed colour-scheme reader when
// it states one, else the application palette. Tests may install another source.
Brightness platformBrightness();
void setPlatformBrightnessSource(std::function<Brightness()> source);

// The platform brightness as a holder, so that a theme following the system is
// rebuilt when the desktop switches.
class PlatformBrightnessNotifier : public StateNotifier<Brightness> {
public:
    PlatformBrightnessNotifier();
    // Samples the platform again (called on the reader's change signal).
    void refresh() { setState(platformBrightness()); }
};

inline const Provider<PlatformBrightnessNotifier> platformBrightnessProvider{
    QStringLiteral("platformBrightnessProvider"), true,
    [](Ref&) { return std::make_shared<PlatformBrightnessNotifier>(); }};

// Starts from the stored "themeValue".
class ThemeModeNotifier : public StateNotifier<ThemeMode> {
public:
    ThemeModeNotifier();
};

inline const Provider<ThemeModeNotifier> themeModeNotifierProvider{
    QStringLiteral("themeModeNotifierProvider"), true, [](Ref&) { return std::make_shared<ThemeModeNotifier>(); }};

// The brightness a mode selects on this platform.
Brightness brightnessFor(ThemeMode mode);
Brightness brightnessFor(ThemeMode mode, Brightness platform);

// The colours the mode selects; a new set only when the choice changes.
WSemanticColorsPtr themeColors(Ref& ref);
inline const Provider<ComputedValue<WSemanticColorsPtr>> themeColorsProvider =
    computed<WSemanticColorsPtr>(QStringLiteral("themeColorsProvider"), [](Ref& ref) { return themeColors(ref); });

AppThemeData appThemeData(Ref& ref);
inline const Provider<ComputedValue<AppThemeData>> themeDataProvider =
    computed<AppThemeData>(QStringLiteral("themeDataProvider"), [](Ref& ref) { return appThemeData(ref); });

// The always-dark theme of the navigation column and side panels.
AppThemeData themeDataNavigation();
