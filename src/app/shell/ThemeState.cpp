#include "shell/ThemeState.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
std::function<Brightness()>& brightnessSource()
{
    static std::function<Brightness()> source;
    return source;
}
} // namespace

WSemanticColors WSemanticColors::lightColors()
{
    return {QStringLiteral("light"),  QColor(0x40, 0x40, 0x40), QColor(0x00, 0x68, 0xC3),
            QColor(0x99, 0x99, 0x99), QColor(0x9D, 0xDA, 0xFB), QColor(0xF0, 0x44, 0x38),
            QColor(0xFF, 0x01, 0x01), QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0, qRound(255 * 0.05)),
            QColor(0xF2, 0xF2, 0xF2)};
}

WSemanticColors WSemanticColors::darkBlueColors()
{
    return {QStringLiteral("darkBlue"), QColor(0xC2, 0xC3, 0xC6), QColor(0x0A, 0x7F, 0xE6),
            QColor(0x73, 0x76, 0x7D),   QColor(0x04, 0x3E, 0x67), QColor(0xF9, 0x76, 0x6C),
            QColor(0xD3, 0x09, 0x09),   QColor(0x16, 0x1B, 0x26), QColor(255, 255, 255, qRound(255 * 0.07)),
            QColor(0x2A, 0x2E, 0x39)};
}

Brightness platformBrightness()
{
    if (brightnessSource()) {
        return brightnessSource()();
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

Brightness brightnessFor(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::dark:
        return Brightness::dark;
    case ThemeMode::system:
        return platformBrightness();
    case ThemeMode::light:
        break;
    }
    return Brightness::light;
}

AppThemeData appThemeData(Ref& ref)
{
    AppThemeData data;
    data.colors = ref.watch(themeColorsProvider).state();
    data.brightness = brightnessFor(ref.read(themeModeNotifierProvider).state());
    return data;
}

AppThemeData themeDataNavigation()
{
    AppThemeData data;
    data.colors = WSemanticColors::darkBlueColors();
    data.brightness = Brightness::dark;
    return data;
}
