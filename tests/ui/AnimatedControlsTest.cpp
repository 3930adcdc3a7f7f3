#include "ControlsFixture.h"

#include "core/Completer.h"
#include "ui/controls/AnimationController.h"
#include "ui/controls/Curves.h"
#include "ui/controls/GlowPulseOnEnable.h"
#include "ui/controls/HybridSwap.h"
#include "ui/controls/Opacitycon.h"

#include <QLabel>
#include <QPushButton>

#include <map>
#include <stdexcept>

namespace {
class Animated : public ControlsFixture {};

// Fetches that the test answers by generation.
struct Fetches {
    std::map<int, Completer<QVariant>> pending;
    int started = 0;
    std::function<QCoro::Task<QVariant>()> fetch()
    {
        return [this]() -> QCoro::Task<QVariant> {
            const int n = ++started;
            auto awaiter = pending[n].future();
            co_return co_await awaiter;
        };
    }
};

HybridSwapConfig swapConfig(Fetches& fetches, QVariant key)
{
    HybridSwapConfig config;
    config.fetchKey = std::move(key);
    config.fetch = fetches.fetch();
    config.dataBuilder = [](const QVariant& data) { return new QLabel(data.toString()); };
    config.skeletonBuilder = [] {
        auto* skeleton = new QLabel(QStringLiteral("skeleton"));
        skeleton->setObjectName(QStringLiteral("skeleton"));
        return skeleton;
    };
    return config;
}

QString shownText(HybridSwap* swap)
{
    auto* label = qobject_cast<QLabel*>(swap->currentView());
    return label != nullptr ? label->text() : QString();
}
} // namespace

TEST_F(Animated, GlowCreatedEnabledIsSteady)
{
    GlowPulseOnEnable glow(true, new QPushButton(QStringLiteral("Continue")));
    EXPECT_DOUBLE_EQ(glow.t(), 1.0);
    EXPECT_DOUBLE_EQ(glow.scale(), 1.0);
    const auto shadows = glow.shadows();
    ASSERT_EQ(shadows.size(), 3);
    EXPECT_NEAR(shadows[0].color.alphaF(), 0.28, 0.01);
    EXPECT_EQ(shadows[0].offset, QPointF(0, 6));
    EXPECT_NEAR(shadows[1].color.alphaF(), 0.0, 0.01);
    EXPECT_NEAR(shadows[2].spread, 0.0, 1e-9);
}

TEST_F(Animated, GlowPulsesWhenEnabledLater)
{
    Motion::setEnabled(true);
    GlowPulseOnEnable glow(false, new QPushButton(QStringLiteral("Continue")));
    EXPECT_TRUE(glow.shadows().isEmpty());
    glow.setGlowEnabled(true);
    // The scale peaks where the curve passes 0.32.
    double peak = 0;
    qint64 peakAt = 0;
    for (int ms = 0; ms <= 620; ++ms) {
        if (glow.scale() > peak) {
            peak = glow.scale();
            peakAt = ms;
        }
        time.timers.advanceMs(1);
    }
    EXPECT_NEAR(peak, 1.035, 0.001);
    EXPECT_NEAR(Curves::glow(peakAt / 620.0), 0.32, 0.03);
    EXPECT_DOUBLE_EQ(glow.t(), 1.0);
    EXPECT_DOUBLE_EQ(glow.scale(), 1.0);
    EXPECT_NEAR(glow.shadows()[0].color.alphaF(), 0.28, 0.01);
}

TEST_F(Animated, GlowWithoutMotionJumpsAndDisablingDropsTheShadows)
{
    GlowPulseOnEnable glow(false, new QPushButton(QStringLiteral("Continue")));
    glow.setGlowEnabled(true);
    EXPECT_DOUBLE_EQ(glow.t(), 1.0);
    Motion::setEnabled(true);
    glow.setGlowEnabled(false);
    glow.setGlowEnabled(true);
    advance(100);
    EXPECT_FALSE(glow.shadows().isEmpty());
    glow.setGlowEnabled(false);
    EXPECT_TRUE(glow.shadows().isEmpty());
}

TEST_F(Animated, SwapFastDataNeverShowsTheSkeleton)
{
    Fetches fetches;
    auto* swap = place(new HybridSwap(swapConfig(fetches, 1)));
    EXPECT_EQ(swap->phase(), HybridSwap::Phase::initial);
    advance(200);
    fetches.pending[1].complete(QStringLiteral("first"));
    settle();
    EXPECT_EQ(swap->phase(), HybridSwap::Phase::data);
    EXPECT_EQ(shownText(swap), QStringLiteral("first"));
    advance(1000);
    EXPECT_EQ(swap->phase(), HybridSwap::Phase::data);
}

TEST_F(Animated, SwapSkeletonStaysItsMinimumTime)
{
    Motion::setEnabled(true);
    Fetches fetches;
    auto* swap = place(new HybridSwap(swapConfig(fetches, 1)));
    advance(250);
    EXPECT_EQ(swap->phase(), HybridSwap::Phase::skeleton);
    EXPECT_EQ(swap->identity(), QStringLiteral("skeleton"));
    advance(10);
    fetches.pending[1].complete(QStringLiteral("late"));
    settle();
    EXPECT_EQ(swap->phase(), HybridSwap::Phase::skeleton);
    advance(389);
    EXPECT_EQ(swap->phase(), HybridSwap::Phase::skeleton);
    advance(1);
    EXPECT_EQ(swap->phase(), HybridSwap::Phase::data);
    EXPECT_EQ(shownText(swap), QStringLiteral("late"));
}

TEST_F(Animated, SwapShowsOnlyTheLatestKeysData)
{
    Motion::setEnabled(true);
    Fetches fetches;
    auto* swap = place(new HybridSwap(swapConfig(fetches, 1)));
    fetches.pending[1].complete(QStringLiteral("one"));
    settle();
    swap->setConfig(swapConfig(fetches, 2));
    EXPECT_EQ(swap->phase(), HybridSwap::Phase::stale);
    EXPECT_EQ(swap->identity(), QStringLiteral("data-1"));
    advance(180);
    EXPECT_NEAR(swap->dataOpacity(), 0.45, 0.001);
    swap->setConfig(swapConfig(fetches, 3));
    fetches.pending[3].complete(QStringLiteral("three"));
    settle();
    fetches.pending[2].complete(QStringLiteral("two"));
    settle();
    EXPECT_EQ(swap->phase(), HybridSwap::Phase::data);
    EXPECT_EQ(shownText(swap), QStringLiteral("three"));
    EXPECT_EQ(swap->identity(), QStringLiteral("data-3"));
}

TEST_F(Animated, SwapFailedRefetchKeepsTheOldData)
{
    Fetches fetches;
    auto* swap = place(new HybridSwap(swapConfig(fetches, 1)));
    fetches.pending[1].complete(QStringLiteral("kept"));
    settle();
    swap->setConfig(swapConfig(fetches, 2));
    advance(300);
    EXPECT_EQ(swap->phase(), HybridSwap::Phase::skeleton);
    fetches.pending[2].completeError(std::make_exception_ptr(std::runtime_error("offline")));
    settle();
    EXPECT_EQ(swap->phase(), HybridSwap::Phase::data);
    EXPECT_EQ(shownText(swap), QStringLiteral("kept"));

    // A first fetch that fails goes back to nothing.
    Fetches other;
    auto* empty = place(new HybridSwap(swapConfig(other, 1)));
    other.pending[1].completeError(std::make_exception_ptr(std::runtime_error("offline")));
    settle();
    EXPECT_EQ(empty->phase(), HybridSwap::Phase::initial);
}

TEST_F(Animated, OpacityconTintFollowsTheThemeAndHover)
{
    const QColor icon(0, 120, 255);
    OpacityconConfig config;
    config.glyph = 59710;
    config.color = icon;
    auto* dark = place(new Opacitycon(config));
    QColor expected = icon;
    expected.setAlphaF(0.15);
    EXPECT_EQ(dark->tint(), expected);
    enter(dark);
    EXPECT_TRUE(dark->isHovered());
    EXPECT_NE(dark->tint(), expected);
    EXPECT_GT(dark->tint().lightness(), expected.lightness() - 1);
    config.background = QColor(Qt::black);
    auto* given = place(new Opacitycon(config), {200, 40});
    EXPECT_EQ(given->tint(), QColor(Qt::black));
}
