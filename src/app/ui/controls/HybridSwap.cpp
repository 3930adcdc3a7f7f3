#include "ui/controls/HybridSwap.h"

#include "core/Clock.h"
#include "core/LogHelper.h"
#include "ui/Motion.h"
#include "ui/controls/AnimationController.h"
#include "ui/controls/Curves.h"

#include <QGraphicsOpacityEffect>
#include <QStackedLayout>

#include <exception>

HybridSwap::HybridSwap(HybridSwapConfig config, QWidget* parent)
    : QWidget(parent), m_config(std::move(config)), m_fade(new AnimationController(kCrossFadeMs, this)),
      m_dim(new AnimationController(kDimMs, this))
{
    auto* stack = new QStackedLayout(this);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    connect(m_fade, &AnimationController::ticked, this, [this] {
        const double v = Curves::easeInOut(m_fade->value());
        if (m_view) {
            if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(m_view->graphicsEffect())) {
                e->setOpacity(m_phase == Phase::stale ? std::min(v, dataOpacity()) : v);
            }
        }
        if (m_leaving) {
            if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(m_leaving->graphicsEffect())) {
                e->setOpacity(1.0 - v);
            }
        }
    });
    connect(m_fade, &AnimationController::finished, this, [this] { delete m_leaving.data(); });
    connect(m_dim, &AnimationController::ticked, this, [this] {
        if (m_view && m_shownIdentity.startsWith(QStringLiteral("data-"))) {
            if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(m_view->graphicsEffect())) {
                e->setOpacity(dataOpacity());
            }
        }
    });
    render();
    startFetch(true);
}

HybridSwap::~HybridSwap()
{
    if (m_skeletonTimer) {
        m_skeletonTimer->cancel();
    }
    if (m_holdTimer) {
        m_holdTimer->cancel();
    }
}

void HybridSwap::setConfig(HybridSwapConfig config)
{
    const bool keyChanged = config.fetchKey != m_config.fetchKey;
    m_config = std::move(config);
    if (keyChanged) {
        startFetch(false);
    }
}

QString HybridSwap::identity() const
{
    switch (m_phase) {
    case Phase::initial:
        return QStringLiteral("initial");
    case Phase::data:
    case Phase::stale:
        return QStringLiteral("data-%1").arg(m_shownGeneration);
    case Phase::skeleton:
        return QStringLiteral("skeleton");
    }
    return {};
}

double HybridSwap::dataOpacity() const
{
    // Dimming runs 1 → 0.45 with the dim controller; undimming runs it back.
    const double v = Curves::easeOut(m_dim->value());
    return 1.0 - (1.0 - kStaleOpacity) * v;
}

void HybridSwap::setPhase(Phase phase)
{
    const Phase old = m_phase;
    m_phase = phase;
    if (phase == Phase::stale && old != Phase::stale) {
        m_dim->forward(0.0);
    } else if (phase != Phase::stale && old == Phase::stale) {
        m_dim->setValue(0.0);
    }
    render();
}

void HybridSwap::startFetch(bool first)
{
    const int generation = ++m_fetchGeneration;
    if (m_skeletonTimer) {
        m_skeletonTimer->cancel();
    }
    if (m_holdTimer) {
        m_holdTimer->cancel();
    }
    m_pendingData.reset();
    if (!first && m_data && m_phase != Phase::skeleton && Motion::enabled()) {
        setPhase(Phase::stale);
    }
    QPointer<HybridSwap> self(this);
    m_skeletonTimer = TimerFactory::instance().start(kSkeletonDelayMs, [self, generation] {
        if (self && self->m_fetchGeneration == generation && self->m_phase != Phase::skeleton) {
            self->m_skeletonSince = Clock::instance().nowMs();
            self->setPhase(Phase::skeleton);
        }
    });
    runFetch(generation);
}

QCoro::Task<void> HybridSwap::runFetch(int generation)
{
    QPointer<HybridSwap> self(this);
    auto fetch = m_config.fetch;
    if (!fetch) {
        co_return;
    }
    std::optional<QVariant> result;
    QString failure;
    try {
        auto task = fetch();
        result = co_await std::move(task);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    // Answers and failures of a superseded fetch, or of a removed view, are dropped.
    if (!self || self->m_fetchGeneration != generation) {
        co_return;
    }
    if (result) {
        self->onDataArrived(generation, *result);
        co_return;
    }
    LogHelper::writeInLog(QStringLiteral("HybridSwap fetch failed: ") + failure, LogLevel::warning);
    if (self->m_skeletonTimer) {
        self->m_skeletonTimer->cancel();
    }
    if (self->m_holdTimer) {
        self->m_holdTimer->cancel();
    }
    self->m_skeletonSince.reset();
    self->m_pendingData.reset();
    self->setPhase(self->m_data ? Phase::data : Phase::initial);
}

void HybridSwap::onDataArrived(int generation, QVariant data)
{
    if (m_phase == Phase::skeleton && Motion::enabled()) {
        const qint64 since = m_skeletonSince ? Clock::instance().nowMs() - *m_skeletonSince : 0;
        const qint64 remaining = kSkeletonMinimumMs - since;
        if (remaining > 0) {
            m_pendingData = std::move(data);
            if (m_holdTimer) {
                m_holdTimer->cancel();
            }
            QPointer<HybridSwap> self(this);
            m_holdTimer = TimerFactory::instance().start(remaining, [self] {
                if (self) {
                    self->flushPendingData();
                }
            });
            return;
        }
    }
    if (m_skeletonTimer) {
        m_skeletonTimer->cancel();
    }
    m_data = std::move(data);
    m_shownGeneration = generation;
    m_skeletonSince.reset();
    setPhase(Phase::data);
}

void HybridSwap::flushPendingData()
{
    if (!m_pendingData) {
        return;
    }
    m_data = std::move(*m_pendingData);
    m_pendingData.reset();
    m_shownGeneration = m_fetchGeneration;
    m_skeletonSince.reset();
    setPhase(Phase::data);
}

void HybridSwap::render()
{
    const QString id = identity();
    if (id == m_shownIdentity && m_view) {
        return;
    }
    auto* stack = static_cast<QStackedLayout*>(layout());
    QWidget* next = nullptr;
    if (m_phase == Phase::skeleton && m_config.skeletonBuilder) {
        next = m_config.skeletonBuilder();
    } else if ((m_phase == Phase::data || m_phase == Phase::stale) && m_data && m_config.dataBuilder) {
        next = m_config.dataBuilder(*m_data);
    }
    if (next == nullptr) {
        next = new QWidget;
    }
    next->setGraphicsEffect(new QGraphicsOpacityEffect(next));
    delete m_leaving.data();
    m_leaving = m_view;
    m_view = next;
    m_shownIdentity = id;
    stack->addWidget(next);
    stack->setCurrentWidget(next);
    next->show();
    if (m_leaving) {
        m_leaving->show();
    }
    // A new identity cross-fades in; without motion the swap is instant.
    m_fade->forward(0.0);
}
