#pragma once

#include "ui/theme/ThemeData.h"

#include <QObject>

class QWidget;

// A theme for one part of the window (the navigation column stays dark): set on
// an ancestor, it styles that subtree, and the lookups of every view below it
// read it as the theme in effect at their context.
class ThemeScope : public QObject {
    Q_OBJECT
public:
    // Puts the subtree under a theme (replacing an earlier scope of that widget).
    static ThemeScope* set(QWidget* root, const ThemeData& theme);
    static void clear(QWidget* root);
    // The theme in effect at a widget: the nearest scope above it, else the
    // application's theme. A null context reads the application's theme.
    static ThemeData of(const QWidget* context);
    // The kit's records of the theme in effect at a widget.
    static std::shared_ptr<const AppTheme> appTheme(const QWidget* context) { return of(context).appTheme; }
    static std::shared_ptr<const WTextStyleExt> textStyleExt(const QWidget* context)
    {
        return of(context).textStyleExt;
    }
    // Puts a subtree under the always-dark navigation theme.
    static ThemeScope* setNavigation(QWidget* root);

    const ThemeData& theme() const { return m_theme; }

signals:
    void themeChanged();

private:
    ThemeScope(QWidget* root, ThemeData theme);
    ThemeData m_theme;
};
