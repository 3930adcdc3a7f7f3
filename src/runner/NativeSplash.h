#pragma once

#include "core/Clock.h"
#include "core/MethodChannel.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>

// The splash the program shows before the module starts, until the module asks
// for its removal after its first frame: a frameless, rounded window that never
// takes the focus or a task-bar entry, with a picture panel, the product name, the
// version, a footer, a localised loading text and a slowly filling bar.
class NativeSplash : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Quenduvar Password Manager");
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 320;
    static constexpr int kTickMs = 30;
    // The bar slows down towards this share of its width and stops there.
    static constexpr double kProgressEnd = 0.85;

    // The texts for the locale's language; English where the language has none.
    explicit NativeSplash(const QString& localeName = defaultLocaleName(), QWidget* parent = nullptr);
    ~NativeSplash() override;

    // The user's locale name ("fr_CA").
    static QString defaultLocaleName();
    // "version" gives the label before the version, "loading" the loading text, any
    // other key "". The language is the locale name up to its first "-" or "_".
    static QString splashText(const QString& key, const QString& localeName);
    // "major.minor.build" of the given version text; "2025.3" when it has fewer numbers.
    static QString versionText(const QString& version);
    // The program's own version.
    static QString versionText();

    // Sizes and centres it on the primary screen, shows it without activating it and
    // starts the bar (on the timer factory).
    void showSplash();
    // Stops the bar, fades out in 18 steps of 10 ms when asked, and closes; completes
    // when it is gone. A second dismissal does nothing.
    QCoro::Task<> dismiss(bool fade);
    bool isDismissed() const { return m_dismissed; }

    double progress() const { return m_progress; }
    const QString& versionLabel() const { return m_versionLabel; }
    const QString& loadingText() const { return m_loadingText; }

    // The program's handler of the splash channel: "dismiss" with an optional bool
    // (fade; true unless it is the bool false) answers after the dismissal has
    // finished, also when the splash is gone already; other methods "notImplemented".
    static MethodChannel::Handler channelHandler(QPointer<NativeSplash> splash);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void scheduleTick();

    QString m_versionLabel;
    QString m_loadingText;
    QPixmap m_sidePicture;
    QPixmap m_logo;
    double m_progress = 0.0;
    bool m_dismissed = false;
    std::shared_ptr<TimerHandle> m_timer;
};
