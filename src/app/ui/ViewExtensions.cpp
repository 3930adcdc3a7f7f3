#include "ui/ViewExtensions.h"

#include "shell/WSemanticColors.h"
#include "ui/theme/ThemeScope.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QStyle>

namespace {
QAbstractItemView* withTileTheme(QAbstractItemView* view, const char* name)
{
    view->setProperty("tileTheme", QString::fromLatin1(name));
    view->style()->unpolish(view);
    view->style()->polish(view);
    return view;
}
} // namespace

DecoratedBox* ViewExtensions::withDecoratedBox(QWidget* view, std::optional<QColor> backgroundColor,
                                               std::optional<int> borderRadius, BorderSideType borderType, bool top)
{
    DecoratedBox::Decoration d;
    if (backgroundColor) {
        d.fill = [color = *backgroundColor](const WSemanticColors&) { return color; };
    } else {
        d.fill = [](const WSemanticColors& c) { return c.surfaceDefault; };
    }
    d.borderColor = [](const WSemanticColors& c) { return c.borderDefault; };
    d.borderType = borderType;
    d.top = top;
    d.radius = borderRadius.value_or(0);
    return new DecoratedBox(view, std::move(d));
}

DecoratedBox* ViewExtensions::withMaterial(QWidget* view, std::optional<int> borderRadius, std::optional<QColor> color)
{
    DecoratedBox::Decoration d;
    if (color) {
        d.fill = [c = *color](const WSemanticColors&) { return c; };
    }
    d.radius = borderRadius.value_or(0);
    return new DecoratedBox(view, std::move(d));
}

DecoratedBox* ViewExtensions::vaultView(QWidget* content, std::optional<QColor> backgroundColor, bool useBorders)
{
    DecoratedBox::Decoration d;
    if (backgroundColor) {
        d.fill = [color = *backgroundColor](const WSemanticColors&) { return color; };
    } else {
        // The card colour of the theme is its surface.
        d.fill = [](const WSemanticColors& c) { return c.surfaceDefault; };
    }
    if (useBorders) {
        d.borderColor = [](const WSemanticColors& c) { return c.borderDefault; };
        d.radius = 8;
    }
    return new DecoratedBox(content, std::move(d));
}

DecoratedBox* ViewExtensions::settingItemView(QWidget* content)
{
    DecoratedBox::Decoration d;
    d.fill = [](const WSemanticColors& c) { return c.surfaceContent; };
    d.borderColor = [](const WSemanticColors& c) { return c.borderDefault; };
    d.borderOpacity = 0.4;
    d.radius = 8;
    d.margins = QMargins(16, 8, 16, 8);
    return new DecoratedBox(content, std::move(d));
}

QBoxLayout* ViewExtensions::withDesktopButtonDirection(QBoxLayout* row)
{
    auto* out = new QBoxLayout(QBoxLayout::RightToLeft);
    out->setSpacing(row->spacing());
    out->setContentsMargins(row->contentsMargins());
    QList<QLayoutItem*> items;
    while (QLayoutItem* item = row->takeAt(0)) {
        // Spread-out rows carry stretches; the new row packs at its start.
        if (item->spacerItem() != nullptr && item->expandingDirections() != Qt::Orientations()) {
            delete item;
            continue;
        }
        items << item;
    }
    for (QLayoutItem* item : items) {
        if (QWidget* w = item->widget()) {
            out->addWidget(w, 0, item->alignment());
            delete item;
        } else {
            out->addItem(item);
        }
    }
    out->addStretch(1);
    return out;
}

QColor ViewExtensions::alternatingDataRowColor(const QWidget* context, int rowIndex)
{
    const ThemeData theme = ThemeScope::of(context);
    return rowIndex % 2 == 0 ? theme.colors().surfaceRaised : theme.colors().surfaceStrong;
}

QAbstractItemView* ViewExtensions::largeTile(QAbstractItemView* view)
{
    return withTileTheme(view, "large");
}

QAbstractItemView* ViewExtensions::treeViewTile(QAbstractItemView* view)
{
    return withTileTheme(view, "treeView");
}

QAbstractItemView* ViewExtensions::overviewTile(QAbstractItemView* view)
{
    view->setProperty("squareTiles", true);
    return withTileTheme(view, "overview");
}

QAbstractItemView* ViewExtensions::removeItemsRadius(QAbstractItemView* view)
{
    view->setProperty("squareTiles", true);
    view->style()->unpolish(view);
    view->style()->polish(view);
    return view;
}
