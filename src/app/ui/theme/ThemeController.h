#pragma once

#include "ui/theme/ThemeData.h"

#include <QObject>
#include <QPointer>

class ProviderContainer;
class Subscription;

// The application's theme: follows the shell's theme data, builds the kit's
// records, and applies the style sheet, palette and font to the application on
// every change. Painted widgets repaint on themeChanged.
class ThemeController : public QObject {
    Q_OBJECT
public:
    static ThemeController& instance();

    // The theme in effect for the application (the main window's theme).
    const ThemeData& current();
    // Follows the theme data of a window's state container.
    void attach(ProviderContainer& container);
    void detach();
    // Applies a theme now (also without a container, for tests and galleries).
    void apply(const AppThemeData& data);

signals:
    void themeChanged();

private:
    ThemeController() = default;
    ThemeData m_current;
    bool m_hasCurrent = false;
    std::unique_ptr<Subscription> m_subscription;
};
