#include "core/PreferenceStore.h"
#include "ui/CustomNavigatorObserver.h"
#include "ui/CustomScrollBehavior.h"
#include "ui/MeasureSize.h"
#include "ui/Motion.h"
#include "ui/ViewExtensions.h"
#include "ui/theme/ThemeScope.h"

#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScroller>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
ThemeData themeOf(bool dark)
{
    AppThemeData data;
    data.colors = dark ? darkBlueColors() : lightColors();
    data.brightness = dark ? Brightness::dark : Brightness::light;
    return ThemeData::build(data, 0);
}

// The box painted alone, 40 × 30, under a theme.
QImage paintBox(DecoratedBox* box, const ThemeData& theme)
{
    QWidget host;
    ThemeScope::set(&host, theme);
    box->setParent(&host);
    box->setGeometry(0, 0, 40, 30);
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    box->render(&image);
    box->setParent(nullptr);
    return image;
}
} // namespace

TEST(ViewExtensions, DecoratedBoxDrawsTheChosenLines)
{
    const ThemeData theme = themeOf(false);
    const QRgb fill = theme.colors().surfaceDefault.rgb();
    const QRgb line = theme.colors().borderDefault.rgb();
    const struct {
        const char* name;
        BorderSideType type;
        bool top;
        std::array<bool, 4> lines; // top, right, bottom, left
    } cases[] = {
        {"all", BorderSideType::all, false, {true, true, true, true}},
        {"custom", BorderSideType::custom, false, {false, false, false, false}},
        {"custom with top", BorderSideType::custom, true, {true, false, false, false}},
        {"top ignored elsewhere", BorderSideType::bottom, true, {false, false, true, false}},
        {"vertical", BorderSideType::vertical, false, {true, false, true, false}},
        {"none", BorderSideType::none, false, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DecoratedBox> box(
            ViewExtensions::withDecoratedBox(new QWidget, std::nullopt, std::nullopt, c.type, c.top));
        const QImage image = paintBox(box.get(), theme);
        EXPECT_EQ(QColor(image.pixel(20, 15)).rgb(), fill);
        const QPoint probes[] = {{20, 0}, {39, 15}, {20, 29}, {0, 15}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(QColor(image.pixel(probes[i])).rgb(), c.lines[i] ? line : fill) << "side " << i;
        }
    }
    // A given background replaces surfaceDefault.
    std::unique_ptr<DecoratedBox> red(ViewExtensions::withDecoratedBox(new QWidget, QColor(Qt::red)));
    EXPECT_EQ(QColor(paintBox(red.get(), theme).pixel(20, 15)), QColor(Qt::red));
}

TEST(ViewExtensions, DesktopButtonRowRunsRightToLeftPackedAtTheRight)
{
    QWidget dialog;
    auto* row = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    auto* confirm = new QPushButton(QStringLiteral("OK"));
    row->addWidget(cancel);
    row->addStretch(1); // asked for spread-out children
    row->addWidget(confirm);
    row->setSpacing(8);
    QBoxLayout* ordered = ViewExtensions::withDesktopButtonDirection(row);
    delete row;
    dialog.setLayout(ordered);
    dialog.resize(400, 60);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(ordered->spacing(), 8);
    EXPECT_LT(confirm->geometry().right(), cancel->geometry().left());
    EXPECT_EQ(confirm->geometry().right() + 1 + 8, cancel->geometry().left());
    EXPECT_GE(cancel->geometry().right(), dialog.width() - ordered->contentsMargins().right() - 1);
}

TEST(ViewExtensions, AlternatingRowsAndTileThemes)
{
    for (bool dark : {true, false}) {
        QWidget w;
        ThemeScope::set(&w, themeOf(dark));
        const ThemeData theme = ThemeScope::of(&w);
        EXPECT_EQ(ViewExtensions::alternatingDataRowColor(&w, 0), theme.colors().surfaceRaised);
        EXPECT_EQ(ViewExtensions::alternatingDataRowColor(&w, 1), theme.colors().surfaceStrong);
        EXPECT_EQ(ViewExtensions::alternatingDataRowColor(&w, 14), theme.colors().surfaceRaised);
    }
    QListWidget list;
    EXPECT_EQ(ViewExtensions::largeTile(&list)->property("tileTheme").toString(), QStringLiteral("large"));
    EXPECT_TRUE(ViewExtensions::removeItemsRadius(&list)->property("squareTiles").toBool());
}

TEST(ViewExtensions, MeasureSizeReportsAfterLayoutThenOnlyOnChange)
{
    QWidget parent;
    auto* child = new QWidget(&parent);
    QList<QSize> reports;
    new MeasureSize(child, [&](QSize s) { reports << s; });
    child->resize(100, 40);
    parent.show();
    EXPECT_TRUE(reports.isEmpty()); // not during the event that laid it out
    QTRY_COMPARE(reports.size(), 1);
    EXPECT_EQ(reports.first(), QSize(100, 40));
    child->resize(100, 40);
    child->resize(120, 40);
    child->resize(100, 40); // back before the report: no change to report
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 1);
    child->resize(150, 50);
    QTRY_COMPARE(reports.size(), 2);
    EXPECT_EQ(reports.last(), QSize(150, 50));
}

TEST(ViewExtensions, ScrollBehaviourGrabsTheMouseOnlyWhenAsked)
{
    QListWidget list;
    CustomScrollBehavior{false}.applyTo(&list);
    const Qt::GestureType touch = QScroller::grabbedGesture(list.viewport());
    EXPECT_NE(touch, Qt::GestureType(0));
    CustomScrollBehavior{true}.applyTo(&list);
    const Qt::GestureType mouse = QScroller::grabbedGesture(list.viewport());
    EXPECT_NE(touch, mouse);
    EXPECT_NE(mouse, Qt::GestureType(0));
}

TEST(Motion, PreferenceEnvironmentAndOverride)
{
    Motion::reset();
    qunsetenv("QUENDUVAR_REDUCE_MOTION");
    PreferenceStore::instance().remove(QStringLiteral("reduceMotion"));
    EXPECT_TRUE(Motion::enabled());
    PreferenceStore::instance().setBool(QStringLiteral("reduceMotion"), true);
    EXPECT_FALSE(Motion::enabled());
    PreferenceStore::instance().remove(QStringLiteral("reduceMotion"));
    qputenv("QUENDUVAR_REDUCE_MOTION", "1");
    EXPECT_FALSE(Motion::enabled());
    qputenv("QUENDUVAR_REDUCE_MOTION", "0");
    EXPECT_TRUE(Motion::enabled());
    Motion::setEnabled(false);
    EXPECT_FALSE(Motion::enabled());
    Motion::reset();
    qunsetenv("QUENDUVAR_REDUCE_MOTION");
}

TEST(ViewExtensions, NavigatorObserverFollowsThePageOnTop)
{
    QWidget first;
    QWidget second;
    CustomNavigatorObserver observer;
    EXPECT_EQ(observer.currentRoute(), nullptr);
    observer.didPush(&first, nullptr);
    observer.didPush(&second, &first);
    EXPECT_EQ(observer.currentRoute(), &second);
    observer.didPop(&second, &first);
    EXPECT_EQ(observer.currentRoute(), &first);
}

TEST(ViewExtensions, MaterialSurfaceAndCards)
{
    const ThemeData theme = themeOf(true);
    std::unique_ptr<DecoratedBox> clear(ViewExtensions::withMaterial(new QWidget));
    EXPECT_FALSE(clear->decoration().fill);
    EXPECT_FALSE(clear->decoration().borderColor);
    std::unique_ptr<DecoratedBox> card(ViewExtensions::settingItemView(new QWidget));
    EXPECT_EQ(card->decoration().fill(theme.colors()), theme.colors().surfaceContent);
    EXPECT_EQ(card->decoration().margins, QMargins(16, 8, 16, 8));
    EXPECT_DOUBLE_EQ(card->decoration().borderOpacity, 0.4);
    std::unique_ptr<DecoratedBox> square(ViewExtensions::vaultView(new QWidget, std::nullopt, false));
    EXPECT_EQ(square->decoration().radius, 0);
    EXPECT_FALSE(square->decoration().borderColor);
    EXPECT_EQ(square->decoration().fill(theme.colors()), theme.cardColor());
}
