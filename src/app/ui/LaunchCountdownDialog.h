#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TimerHandle;

// Counts down from three before an entry is handed over, so the user can change
// their mind: at zero it closes and launches; "Open now" launches at once and
// Cancel closes without launching. Launch and cancel exclude each other and each
// happens at most once.
class LaunchCountdownDialog : public QWidget {
    Q_OBJECT
public:
    LaunchCountdownDialog(std::function<void()> close, std::function<void()> launch, QWidget* parent = nullptr,
                          int seconds = 3);
    ~LaunchCountdownDialog() override;

    int remaining() const { return m_remaining; }
    QLabel* countdownLabel() const { return m_text; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* openNowButton() const { return m_openNow; }

    void launch();
    void cancel();

private:
    void scheduleTick();
    void tick();
    void render();
    std::function<void()> m_close;
    std::function<void()> m_launch;
    int m_remaining;
    bool m_done = false;
    std::shared_ptr<TimerHandle> m_timer;
    QLabel* m_text;
    QPushButton* m_cancelButton;
    QPushButton* m_openNow;
};
