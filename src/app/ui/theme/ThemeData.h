#pragma once

#include "shell/ThemeState.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/WTextStyleExt.h"

#include <QFont>
#include <QPalette>

// Everything a view draws with: the shell's theme data plus the kit's records.
struct ThemeData {
    AppThemeData base;
    std::shared_ptr<const AppTheme> appTheme;
    std::shared_ptr<const WTextStyleExt> textStyleExt;
    WTextTheme textTheme;

    // Builds the kit's records for the shell's theme data (the tree size for the tree tiles).
    static ThemeData build(const AppThemeData& base, int treeSize);
    // The current "treeviewSize" preference (0 when missing).
    static int storedTreeSize();

    bool isDark() const { return base.brightness == Brightness::dark; }
    const WSemanticColors& colors() const { return *base.colors; }

    // Values of the theme itself, as the lookups read them.
    QColor scaffoldBackground() const { return base.surface(); }
    QColor cardColor() const { return base.surface(); }
    QColor dividerColor() const { return base.divider(); }
    QColor hoverColor() const { return base.hover(); }
    QColor selectedTileColor() const { return appTheme->listTile.selectedTileColor; }

    // The application font: the theme's family, mapped to the installed font.
    QFont font() const;
    // The widget palette of this theme.
    QPalette palette() const;

    bool operator==(const ThemeData& other) const { return base == other.base && appTheme == other.appTheme; }
};
