#pragma once

#include "ui/DecoratedBox.h"

#include <QColor>

#include <optional>

class QAbstractItemView;
class QBoxLayout;
class QFrame;

// Small operations screens apply to a view they just built, so that the look
// stays in one place. Each wraps the view (or re-homes a row's items); colours
// are read from the theme in effect where the result is shown.
class ViewExtensions {
public:
    // The view on a decorated box: fill backgroundColor or surfaceDefault, the
    // lines of borderType one pixel in borderDefault, corners of borderRadius.
    static DecoratedBox* withDecoratedBox(QWidget* view, std::optional<QColor> backgroundColor = std::nullopt,
                                          std::optional<int> borderRadius = std::nullopt,
                                          BorderSideType borderType = BorderSideType::all, bool top = false);
    // The view on a plain surface of a colour (transparent when none), clipped
    // to the corner radius.
    static DecoratedBox* withMaterial(QWidget* view, std::optional<int> borderRadius = std::nullopt,
                                      std::optional<QColor> color = std::nullopt);
    // A card of the vault views: the given colour (else the theme's card colour),
    // no margin; with borders radius 8 and a line in borderDefault, else square.
    static DecoratedBox* vaultView(QWidget* content, std::optional<QColor> backgroundColor = std::nullopt,
                                   bool useBorders = true);
    // A card of the settings pages: surfaceContent, margin 16 × 8, radius 8, a
    // line in borderDefault at 40 % opacity.
    static DecoratedBox* settingItemView(QWidget* content);

    // A new row laid out right to left, so the first item stands at the right
    // edge ([cancel, confirm] shows confirm left of cancel), always packed at
    // that edge. The row's items move into it (a widget lives in one layout);
    // spacing and margins are kept.
    static QBoxLayout* withDesktopButtonDirection(QBoxLayout* row);

    // The row colour of a data table: surfaceRaised for even rows, surfaceStrong
    // for odd ones, whatever the row's state.
    static QColor alternatingDataRowColor(const QWidget* context, int rowIndex);

    // The list-tile themes of an item view (selected by the style sheet).
    static QAbstractItemView* largeTile(QAbstractItemView* view);
    static QAbstractItemView* treeViewTile(QAbstractItemView* view);
    static QAbstractItemView* overviewTile(QAbstractItemView* view);
    // Tiles with square corners.
    static QAbstractItemView* removeItemsRadius(QAbstractItemView* view);
};
