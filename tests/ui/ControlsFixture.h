#pragma once

#include "core/Clock.h"
#include "core/Translate.h"
#include "support/ManualTime.h"
#include "ui/Motion.h"
#include "ui/theme/ThemeController.h"
#include "ui/theme/ThemeScope.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// A 1280 × 720 window in the dark theme with the English texts, manual time
// (clock and timers) and motion off unless a test switches it on.
class ControlsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::setInstance(&time.clock);
        Motion::setEnabled(false);
        auto l10n = std::make_shared<AppLocalizations>(UiLocale{QStringLiteral("en"), QStringLiteral("US")});
        l10n->load();
        AppLocalizations::setCurrent(l10n);
        AppThemeData data;
        data.colors = darkBlueColors();
        data.brightness = Brightness::dark;
        theme = ThemeData::build(data, 0);
        ThemeController::instance().apply(theme.base);
        window = std::make_unique<QWidget>();
        window->resize(1280, 720);
        ThemeScope::set(window.get(), theme);
        column = new QVBoxLayout(window.get());
        column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    void TearDown() override
    {
        window.reset();
        settle();
        AppLocalizations::setCurrent(nullptr);
        Motion::reset();
        Clock::setInstance(nullptr);
    }
    // Adds a widget at a place in the window and shows the window.
    template <typename T>
    T* place(T* widget, QPoint at = {40, 40})
    {
        widget->setParent(window.get());
        widget->move(at);
        widget->adjustSize();
        widget->show();
        show();
        return widget;
    }
    void show()
    {
        if (!window->isVisible()) {
            window->show();
            QApplication::setActiveWindow(window.get());
            window->activateWindow();
            // The pointer rests away from the controls until a test moves it.
            QTest::mouseMove(window.get(), QPoint(1270, 710));
        }
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void advance(qint64 ms)
    {
        time.timers.advanceMs(ms);
        settle();
    }
    // The pointer enters or leaves a widget (the events a real pointer gives it).
    static void enter(QWidget* w)
    {
        QEnterEvent e(QPointF(1, 1), w->mapTo(w->window(), QPointF(1, 1)), w->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(w, &e);
    }
    static void leave(QWidget* w)
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
    static void click(QWidget* w, QPoint at = {-1, -1})
    {
        const QPoint p = at.x() < 0 ? w->rect().center() : at;
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
        settle();
    }
    QColor pixel(QWidget* w, QPoint local) const
    {
        const QImage image = window->grab().toImage();
        return QColor(image.pixel(w->mapTo(window.get(), local)));
    }

    ManualTime time;
    ThemeData theme;
    std::unique_ptr<QWidget> window;
    QVBoxLayout* column = nullptr;
};

inline bool closeTo(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The colour seen where a translucent colour lies on an opaque one.
inline QColor over(const QColor& top, const QColor& bottom)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a), top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a));
}
