#include "ui/theme/ThemeScope.h"

#include "ui/theme/StyleSheetBuilder.h"
#include "ui/theme/ThemeController.h"

#include <QWidget>

namespace {
ThemeScope* scopeOf(const QWidget* widget)
{
    return widget->findChild<ThemeScope*>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

ThemeScope::ThemeScope(QWidget* root, ThemeData theme) : QObject(root), m_theme(std::move(theme)) {}

ThemeScope* ThemeScope::set(QWidget* root, const ThemeData& theme)
{
    ThemeScope* scope = scopeOf(root);
    if (scope == nullptr) {
        scope = new ThemeScope(root, theme);
    } else {
        scope->m_theme = theme;
    }
    root->setPalette(theme.palette());
    root->setFont(theme.font());
    root->setStyleSheet(StyleSheetBuilder::build(theme));
    emit scope->themeChanged();
    return scope;
}

void ThemeScope::clear(QWidget* root)
{
    if (ThemeScope* scope = scopeOf(root)) {
        delete scope;
        root->setStyleSheet(QString());
        root->setPalette(QPalette());
    }
}

ThemeData ThemeScope::of(const QWidget* context)
{
    for (const QWidget* w = context; w != nullptr; w = w->parentWidget()) {
        if (const ThemeScope* scope = scopeOf(w)) {
            return scope->m_theme;
        }
    }
    return ThemeController::instance().current();
}

ThemeScope* ThemeScope::setNavigation(QWidget* root)
{
    return set(root, ThemeData::build(themeDataNavigation(), ThemeData::storedTreeSize()));
}
