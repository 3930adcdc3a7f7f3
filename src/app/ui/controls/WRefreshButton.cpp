#include "ui/controls/WRefreshButton.h"

#include "core/LogHelper.h"
#include "core/Translate.h"
#include "ui/controls/Spinner.h"
#include "ui/controls/WIconButton.h"
#include "ui/theme/ThemeScope.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QStackedLayout>

#include <algorithm>
#include <exception>

int WRefreshButton::spinnerSide(double size)
{
    return std::clamp(int(std::lround(size - 2)), 10, 24);
}

WRefreshButton::WRefreshButton(WRefreshButtonConfig config, QWidget* parent)
    : QWidget(parent), m_config(std::move(config))
{
    auto* stack = new QStackedLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    m_icon = new WIconButton({}, this);
    stack->addWidget(m_icon);
    m_spinnerBox = new QWidget(this);
    auto* box = new QHBoxLayout(m_spinnerBox);
    box->setContentsMargins(0, 0, 0, 0);
    m_spinner = new Spinner(spinnerSide(m_config.size), 2, ThemeScope::of(this).colors().textPrimary, m_spinnerBox);
    box->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_spinnerBox->setToolTip(Translate(QStringLiteral("lblRefresh")));
    stack->addWidget(m_spinnerBox);
    render();
}

void WRefreshButton::setConfig(WRefreshButtonConfig config)
{
    m_config = std::move(config);
    render();
}

void WRefreshButton::render()
{
    auto* stack = static_cast<QStackedLayout*>(layout());
    WIconButtonConfig icon;
    icon.tooltip = Translate(QStringLiteral("lblRefresh"));
    icon.glyph = kRefreshGlyph;
    icon.iconSize = m_config.size;
    if (!m_config.disabled && m_config.onPressed) {
        icon.onPressed = [this] { pressFromClick(); };
    }
    m_icon->setConfig(icon);
    const int side = spinnerSide(m_config.size);
    m_spinnerBox->setFixedSize(m_icon->sizeHint());
    if (m_spinner->side() != side) {
        auto* replacement = new Spinner(side, 2, ThemeScope::of(this).colors().textPrimary, m_spinnerBox);
        m_spinnerBox->layout()->replaceWidget(m_spinner, replacement);
        delete m_spinner;
        m_spinner = replacement;
    }
    stack->setCurrentWidget(m_busy ? m_spinnerBox : static_cast<QWidget*>(m_icon));
}

QCoro::Task<void> WRefreshButton::handlePress()
{
    if (m_busy) {
        co_return;
    }
    m_busy = true;
    render();
    QPointer<WRefreshButton> self(this);
    auto action = m_config.onPressed;
    std::exception_ptr failure;
    try {
        auto task = action();
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) {
        if (failure) {
            std::rethrow_exception(failure);
        }
        co_return;
    }
    m_busy = false;
    render();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

QCoro::Task<void> WRefreshButton::pressFromClick()
{
    try {
        auto task = handlePress();
        co_await std::move(task);
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Refresh failed: ") + QString::fromUtf8(e.what()), LogLevel::error);
    } catch (...) {
        LogHelper::writeInLog(QStringLiteral("Refresh failed"), LogLevel::error);
    }
}
