#include "ControlsFixture.h"

#include "core/PreferenceStore.h"
#include "ui/controls/AnimationController.h"
#include "ui/controls/PortalCallout.h"
#include "ui/controls/ShowcaseAnchor.h"
#include "ui/controls/ShowcaseRegistry.h"

#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

namespace {
using Id = ShowcaseId;

// A registry over a preference file of its own.
class Tour : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        store = std::make_unique<PreferenceStore>(dir.filePath(QStringLiteral("prefs.json")));
        registry = std::make_unique<ShowcaseRegistry>(store.get());
    }
    void TearDown() override
    {
        anchors.clear();
        ControlsFixture::TearDown();
    }
    ShowcaseAnchor* anchor(Id id, QPoint at = {300, 300})
    {
        auto* target = new QLabel(QStringLiteral("target"));
        target->setFixedSize(100, 30);
        ShowcaseAnchorConfig config;
        config.id = id;
        config.message = QStringLiteral("lblClose");
        auto* a = place(new ShowcaseAnchor(target, config, registry.get()), at);
        return a;
    }
    QString stored() const { return store->getString(QStringLiteral("showcaseRegistry")).value_or(QString()); }
    bool shows(ShowcaseAnchor* a) const { return a->callout() != nullptr && a->callout()->isVisible(); }

    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<ShowcaseRegistry> registry;
    std::vector<std::unique_ptr<QWidget>> anchors;
};
} // namespace

TEST_F(Tour, ClosingAStepStoresItAndShowsTheNext)
{
    auto* vault = anchor(Id::vault);
    auto* account = anchor(Id::account, {600, 300});
    registry->request({Id::vault, Id::account});
    EXPECT_EQ(registry->current(), Id::vault);
    EXPECT_TRUE(shows(vault));
    EXPECT_FALSE(shows(account));
    registry->complete(Id::vault);
    settle();
    EXPECT_EQ(stored(), QStringLiteral("{\"seen\":[\"vault\"]}"));
    EXPECT_EQ(registry->current(), Id::account);
    EXPECT_FALSE(shows(vault));
    EXPECT_TRUE(shows(account));
    // Requests of seen steps change nothing.
    registry->complete(Id::account);
    registry->request({Id::vault, Id::account});
    EXPECT_EQ(registry->current(), std::nullopt);
}

TEST_F(Tour, RequestsWhileAStepShowsQueueUp)
{
    anchor(Id::vault);
    registry->request({Id::vault});
    registry->request({Id::vaultSelector, Id::vault});
    EXPECT_EQ(registry->queue(), (QList<Id>{Id::vault, Id::vaultSelector}));
    EXPECT_EQ(registry->current(), Id::vault);
}

TEST_F(Tour, RequestWithoutAnchorGoesFirstThenTheRest)
{
    registry->request({Id::vault, Id::account});
    registry->request({Id::enlargePassword});
    EXPECT_EQ(registry->queue(), (QList<Id>{Id::enlargePassword, Id::vault, Id::account}));
    EXPECT_EQ(registry->current(), Id::enlargePassword);
}

TEST_F(Tour, TheLaterAnchorShowsAndHandsBackWhenRemoved)
{
    auto* first = anchor(Id::vault);
    auto* second = anchor(Id::vault, {600, 300});
    registry->request({Id::vault});
    EXPECT_FALSE(shows(first));
    EXPECT_TRUE(shows(second));
    delete second;
    settle();
    EXPECT_TRUE(shows(first));
    EXPECT_EQ(registry->current(), Id::vault);
    // Removing the only anchor ends the tour without marking the step seen.
    delete first;
    EXPECT_EQ(registry->index(), -1);
    EXPECT_TRUE(registry->config().seen.isEmpty());
}

TEST_F(Tour, LockAndDrawerHideAndRestore)
{
    auto* vault = anchor(Id::vault);
    registry->request({Id::vault});
    registry->setSuppressed(true);
    EXPECT_FALSE(shows(vault));
    registry->setSuppressed(false);
    EXPECT_TRUE(shows(vault));
    registry->setDrawerOpen(true);
    EXPECT_FALSE(shows(vault));
    registry->setDrawerOpen(false);
    EXPECT_TRUE(shows(vault));
    EXPECT_EQ(registry->current(), Id::vault);
}

TEST_F(Tour, ReplayForgetsAndShowsAgain)
{
    auto* vault = anchor(Id::vault);
    registry->request({Id::vault});
    registry->complete(Id::vault);
    EXPECT_FALSE(shows(vault));
    registry->replay({Id::vault});
    EXPECT_TRUE(registry->config().seen.isEmpty());
    EXPECT_EQ(stored(), QStringLiteral("{\"seen\":[]}"));
    EXPECT_TRUE(shows(vault));
}

TEST_F(Tour, StoredValuesAreReadLeniently)
{
    const struct {
        const char* text;
        QList<Id> seen;
    } cases[] = {
        {R"({"seen":["vault",3,"x"]})", {Id::vault}},
        {R"({"seen":["account","vault","account"]})", {Id::account, Id::vault}},
        {R"({"seen":null})", {}},
        {R"({"seen":"vault"})", {}},
        {R"(["vault"])", {}},
        {R"("vault")", {}},
        {"not json", {}},
    };
    for (const auto& c : cases) {
        store->setString(QStringLiteral("showcaseRegistry"), QString::fromUtf8(c.text));
        ShowcaseRegistry fresh(store.get());
        EXPECT_EQ(fresh.config().seen, c.seen) << c.text;
    }
}

TEST_F(Tour, ReplayTargetsByPlatform)
{
    const auto mobile = showcaseReplayTargetsFor(ShowcaseReplayPlatform::mobile);
    ASSERT_EQ(mobile.size(), 4);
    EXPECT_EQ(mobile[3].id, Id::enlargePassword);
    EXPECT_EQ(mobile[3].description, QStringLiteral("Password entry \u2192 enlarge"));
    EXPECT_TRUE(showcaseReplayTargetsFor(ShowcaseReplayPlatform::desktop).isEmpty());
    EXPECT_EQ(toString(Id::vaultSelector), QStringLiteral("ShowcaseId.vaultSelector"));
}

TEST_F(Tour, ClosingTheCalloutCompletesTheStep)
{
    auto* vault = anchor(Id::vault);
    registry->request({Id::vault});
    ASSERT_TRUE(shows(vault));
    click(vault->callout()->action());
    settle();
    EXPECT_EQ(registry->config().seen, QList<Id>{Id::vault});
    EXPECT_EQ(vault->callout(), nullptr);
}

// --- callouts ----------------------------------------------------------------

TEST(Callout, ArrowTipFollowsTheClampedCentre)
{
    const struct {
        std::optional<double> centre;
        double tipX;
    } cases[] = {{std::nullopt, 150}, {5, 15}, {296, 285}, {100, 100}};
    for (const auto& c : cases) {
        PortalCallout::CalloutShapePainter painter;
        painter.side = CalloutArrowSide::top;
        painter.arrowCentre = c.centre;
        EXPECT_EQ(painter.tip(QSizeF(300, 80)), QPointF(c.tipX, 0));
        const QRectF body = painter.bodyRect(QSizeF(300, 80));
        EXPECT_EQ(body, QRectF(0, 8, 300, 72));
    }
    PortalCallout::CalloutShapePainter left;
    left.side = CalloutArrowSide::left;
    EXPECT_EQ(left.tip(QSizeF(200, 100)), QPointF(0, 50));
    EXPECT_TRUE(left.buildPath(QSizeF(200, 100)).contains(QPointF(2, 50)));
    EXPECT_FALSE(left.buildPath(QSizeF(200, 100)).contains(QPointF(2, 10)));
}

TEST(Callout, RepaintOnlyWhenSomethingChanged)
{
    PortalCallout::CalloutShapePainter a;
    a.fill = Qt::red;
    PortalCallout::CalloutShapePainter b = a;
    EXPECT_FALSE(b.shouldRepaint(a));
    b.arrowCentre = 40;
    EXPECT_TRUE(b.shouldRepaint(a));
    PortalCallout::UpArrowPainter up{Qt::red, Qt::blue};
    EXPECT_FALSE(up.shouldRepaint(up));
    EXPECT_TRUE((PortalCallout::UpArrowPainter{Qt::red, Qt::green}).shouldRepaint(up));
}

TEST(Callout, UpArrowLeavesItsBaseUnstroked)
{
    QImage image(16, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    PortalCallout::UpArrowPainter{QColor(0, 0, 255), QColor(255, 0, 0)}.paint(p, QSizeF(16, 8));
    p.end();
    // The middle of the base row is fill, not border.
    const QColor base(image.pixel(8, 7));
    EXPECT_GT(base.blue(), 200);
    EXPECT_LT(base.red(), 60);
}

TEST(Callout, PlacementStaysInsideThePortal)
{
    const QSizeF callout(200, 60);
    const QSizeF target(40, 20);
    const struct {
        CalloutArrowSide side;
        QRectF portal; // relative to the target
        QPointF offset;
        double centre;
    } cases[] = {
        // Room everywhere: centred under the target.
        {CalloutArrowSide::top, QRectF(-500, -500, 1280, 720), QPointF(-80, 28), 100},
        // The target near the left edge: 8 inside, the arrow still on the target's middle.
        {CalloutArrowSide::top, QRectF(-10, -500, 1280, 720), QPointF(-2, 28), 22},
        // Near the right edge.
        {CalloutArrowSide::bottom, QRectF(-1230, -500, 1280, 720), QPointF(-158, -68), 178},
        // Beside the target, near the top.
        {CalloutArrowSide::left, QRectF(-500, -4, 1280, 720), QPointF(48, 4), 6},
        {CalloutArrowSide::right, QRectF(-500, -300, 1280, 720), QPointF(-208, -20), 30},
        // Wider than the portal: the lower bound.
        {CalloutArrowSide::top, QRectF(-10, -500, 150, 720), QPointF(-2, 28), 22},
    };
    for (const auto& c : cases) {
        PortalCallout::CalloutAnchor anchor{c.side};
        const auto placed = anchor.getFollowerOffset(callout, target, c.portal);
        EXPECT_EQ(placed.offset, c.offset) << int(c.side);
        EXPECT_DOUBLE_EQ(placed.arrowCentre, c.centre) << int(c.side);
    }
}

TEST_F(Tour, CalloutWaitsThenFadesAndSlidesIn)
{
    Motion::setEnabled(true);
    auto* vault = anchor(Id::vault);
    registry->request({Id::vault});
    PortalCallout* callout = vault->callout();
    ASSERT_NE(callout, nullptr);
    advance(299);
    EXPECT_DOUBLE_EQ(callout->fade(), 0.0);
    EXPECT_EQ(callout->slideOffset(), QPointF(0, -20));
    advance(1);
    advance(150);
    EXPECT_GT(callout->fade(), 0.0);
    EXPECT_LT(callout->fade(), 1.0);
    advance(150);
    EXPECT_DOUBLE_EQ(callout->fade(), 1.0);
    EXPECT_EQ(callout->slideOffset(), QPointF(0, 0));
    // Its arrow points at the target's middle.
    ASSERT_TRUE(vault->arrowCentre()->value().has_value());
    const double arrowX = callout->x() + callout->shapePainter().tip(QSizeF(callout->size())).x();
    EXPECT_NEAR(arrowX, 300 + 50, 1);
}

TEST_F(Tour, CalloutActionTintsWhileHovered)
{
    Motion::setEnabled(true);
    auto* vault = anchor(Id::vault);
    registry->request({Id::vault});
    auto* action = vault->callout()->action();
    enter(action);
    advance(150);
    EXPECT_DOUBLE_EQ(action->tintOpacity(), 0.08);
    leave(action);
    advance(150);
    EXPECT_DOUBLE_EQ(action->tintOpacity(), 0.0);
}
