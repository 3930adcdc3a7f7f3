#include "ui/theme/ThemeController.h"

#include "core/PreferenceStore.h"
#include "shell/Container.h"
#include "ui/AppFonts.h"
#include "ui/theme/StyleSheetBuilder.h"

#include <QApplication>

ThemeController& ThemeController::instance()
{
    static ThemeController controller;
    return controller;
}

const ThemeData& ThemeController::current()
{
    if (!m_hasCurrent) {
        // Before a window follows a container: the stored mode on this platform.
        AppThemeData data;
        const Brightness b =
            brightnessFor(themeModeFromValue(PreferenceStore::instance().getInt(QStringLiteral("themeValue"))));
        data.colors = b == Brightness::dark ? darkBlueColors() : lightColors();
        data.brightness = b;
        m_current = ThemeData::build(data, ThemeData::storedTreeSize());
        m_hasCurrent = true;
    }
    return m_current;
}

void ThemeController::attach(ProviderContainer& container)
{
    m_subscription = std::make_unique<Subscription>(container.listen<ComputedValue<AppThemeData>>(
        themeDataProvider, [this](ComputedValue<AppThemeData>& value) { apply(value.state()); }));
    apply(container.read(themeDataProvider).state());
}

void ThemeController::detach()
{
    m_subscription.reset();
}

void ThemeController::apply(const AppThemeData& data)
{
    if (m_hasCurrent && m_current.base == data) {
        return;
    }
    m_current = ThemeData::build(data, ThemeData::storedTreeSize());
    m_hasCurrent = true;
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        AppFonts::ensureLoaded();
        QApplication::setFont(m_current.font());
        QApplication::setPalette(m_current.palette());
        app->setStyleSheet(StyleSheetBuilder::build(m_current));
    }
    emit themeChanged();
}
