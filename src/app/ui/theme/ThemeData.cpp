#include "ui/theme/ThemeData.h"

#include "core/PreferenceStore.h"
#include "ui/AppFonts.h"

ThemeData ThemeData::build(const AppThemeData& base, int treeSize)
{
    ThemeData data;
    data.base = base;
    data.appTheme = AppTheme::build(base.colors, treeSize);
    data.textStyleExt = wTextStyleExt();
    data.textTheme = wTextTheme();
    return data;
}

int ThemeData::storedTreeSize()
{
    return static_cast<int>(PreferenceStore::instance().getInt(QStringLiteral("treeviewSize"), 0));
}

QFont ThemeData::font() const
{
    QFont font(AppFonts::family(base.fontFamily));
    font.setPixelSize(static_cast<int>(textTheme.bodyMedium.fontSize));
    return font;
}

QPalette ThemeData::palette() const
{
    const WSemanticColors& c = colors();
    QPalette p;
    p.setColor(QPalette::Window, scaffoldBackground());
    p.setColor(QPalette::WindowText, c.textPrimary);
    p.setColor(QPalette::Base, c.fillInput);
    p.setColor(QPalette::AlternateBase, c.surfaceRaised);
    p.setColor(QPalette::Text, c.textStrong);
    p.setColor(QPalette::Button, c.fillSecondary);
    p.setColor(QPalette::ButtonText, c.textBrand);
    p.setColor(QPalette::BrightText, c.textInverse);
    p.setColor(QPalette::Highlight, c.accentBrand);
    p.setColor(QPalette::HighlightedText, QColor(Qt::white));
    p.setColor(QPalette::PlaceholderText, c.textTertiary);
    p.setColor(QPalette::ToolTipBase, c.surfaceTooltip);
    p.setColor(QPalette::ToolTipText, c.textStrong);
    p.setColor(QPalette::Link, c.textBrand);
    p.setColor(QPalette::LinkVisited, c.textBrand);
    p.setColor(QPalette::Light, c.borderSubtle);
    p.setColor(QPalette::Midlight, c.borderSubtle);
    p.setColor(QPalette::Mid, c.borderDefault);
    p.setColor(QPalette::Dark, c.borderStrong);
    p.setColor(QPalette::Shadow, c.scrim);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, c.textDisabled);
    }
    p.setColor(QPalette::Disabled, QPalette::Button, c.fillDisabled);
    return p;
}
