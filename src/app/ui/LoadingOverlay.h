#pragma once

#include "core/LoaderHelper.h"

#include <QPointer>
#include <QWidget>

// The loading overlay of a window: a spinner and the wait text over a black mask
// that covers the window, above every dialog and toast.
class LoadingOverlay : public QWidget {
    Q_OBJECT
public:
    LoadingOverlay(QWidget* window, bool dismissible);
    bool isDismissible() const { return m_dismissible; }

signals:
    void dismissRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_dismissible;
    int m_angle = 0;
};

// One loading overlay per window: nested show calls do not stack, and one hide
// ends it. Shown on the main window.
class LoaderPresenter : public LoaderHelper::Presenter {
public:
    QCoro::Task<void> show(bool dismissible) override;
    QCoro::Task<void> hide() override;

    // The same on the window of a context.
    void showOn(QWidget* window, bool dismissible);
    void hideOn(QWidget* window);
    static LoadingOverlay* overlayOf(QWidget* window);
};
