#pragma once

#include "shell/Container.h"

#include <QColor>
#include <QString>

#include <functional>

enum class ThemeMode { light, dark, system };
enum class Brightness { light, dark };

// The semantic colours of one theme.
struct WSemanticColors {
    QString name;
    QColor primary;   // also onSurface
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor error;
    QColor onError;
    QColor surface;
    QColor hover;
    QColor divider;
    bool operator==(const WSemanticColors&) const = default;

    static WSemanticColors lightColors();
    static WSemanticColors darkBlueColors();
};

// What every view draws with.
struct AppThemeData {
    Brightness brightness = Brightness::light;
    WSemanticColors colors;
    QString fontFamily = QStringLiteral("OpenSans");
    int dividerThickness = 1;
    bool operator==(const AppThemeData&) const = default;
};

// The platform's light or dark preference (dark when the window palette is dark,
// unless a test or the desktop integration installs another source).
Brightness platformBrightness();
void setPlatformBrightnessSource(std::function<Brightness()> source);

class ThemeModeNotifier : public StateNotifier<ThemeMode> {
public:
    ThemeModeNotifier() : StateNotifier<ThemeMode>(ThemeMode::light) {}
};

inline const Provider<ThemeModeNotifier> themeModeNotifierProvider{
    QStringLiteral("themeModeNotifierProvider"), true, [](Ref&) { return std::make_shared<ThemeModeNotifier>(); }};

// The colours the mode selects.
Brightness brightnessFor(ThemeMode mode);
inline const Provider<ComputedValue<WSemanticColors>> themeColorsProvider = computed<WSemanticColors>(
    QStringLiteral("themeColorsProvider"), [](Ref& ref) {
        return brightnessFor(ref.watch(themeModeNotifierProvider).state()) == Brightness::dark
                   ? WSemanticColors::darkBlueColors()
                   : WSemanticColors::lightColors();
    });

AppThemeData appThemeData(Ref& ref);
inline const Provider<ComputedValue<AppThemeData>> themeDataProvider =
    computed<AppThemeData>(QStringLiteral("themeDataProvider"), [](Ref& ref) { return appThemeData(ref); });

// The always-dark theme of the navigation column and side panels.
AppThemeData themeDataNavigation();
