#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AnimationController;
class TimerHandle;

struct HybridSwapConfig {
    // A new fetch starts when this changes (compared by equality).
    QVariant fetchKey;
    std::function<QCoro::Task<QVariant>()> fetch;
    std::function<QWidget*(const QVariant& data)> dataBuilder;
    std::function<QWidget*()> skeletonBuilder;
};

// Shows data that an asynchronous fetch provides and swaps between nothing, the
// data, the previous data dimmed while a new fetch runs, and a skeleton: fast
// fetches never flash a skeleton, and a skeleton once shown stays long enough to
// be read. Answers of superseded fetches are dropped.
class HybridSwap : public QWidget {
    Q_OBJECT
public:
    enum class Phase { initial, data, stale, skeleton };
    static constexpr int kSkeletonDelayMs = 250;
    static constexpr int kSkeletonMinimumMs = 400;
    static constexpr int kCrossFadeMs = 220;
    static constexpr int kDimMs = 180;
    static constexpr double kStaleOpacity = 0.45;

    explicit HybridSwap(HybridSwapConfig config, QWidget* parent = nullptr);
    ~HybridSwap() override;

    // A new configuration: fetches again when the key changed.
    void setConfig(HybridSwapConfig config);

    Phase phase() const { return m_phase; }
    // "initial", "data-<generation>" or "skeleton".
    QString identity() const;
    QWidget* currentView() const { return m_view; }
    std::optional<QVariant> data() const { return m_data; }
    int shownGeneration() const { return m_shownGeneration; }
    // The opacity the data is shown at (dimmed while stale).
    double dataOpacity() const;

private:
    void startFetch(bool first);
    QCoro::Task<void> runFetch(int generation);
    void onDataArrived(int generation, QVariant data);
    void flushPendingData();
    void setPhase(Phase phase);
    void render();

    HybridSwapConfig m_config;
    Phase m_phase = Phase::initial;
    std::optional<QVariant> m_data;
    int m_shownGeneration = -1;
    int m_fetchGeneration = 0;
    std::shared_ptr<TimerHandle> m_skeletonTimer;
    std::shared_ptr<TimerHandle> m_holdTimer;
    std::optional<qint64> m_skeletonSince;
    std::optional<QVariant> m_pendingData;
    QString m_shownIdentity;
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_leaving;
    AnimationController* m_fade;
    AnimationController* m_dim;
};
