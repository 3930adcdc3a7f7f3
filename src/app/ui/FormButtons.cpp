#include "ui/FormButtons.h"

#include "core/LogHelper.h"
#include "core/Translate.h"
#include "ui/OverlayKit.h"
#include "ui/ThemeHelper.h"
#include "ui/theme/ThemeScope.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVariantAnimation>

#include "ui/Motion.h"

#include <exception>

// A dialog's action that failed leaves the dialog as it was; the failure is written to
// the log so that it is not lost. Error texts of the program never carry secrets.
void FormPrimaryAction::logFailure(const QString& action, const std::exception_ptr& failure)
{
    QString reason = QStringLiteral("unknown error");
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        reason = QString::fromUtf8(e.what());
    } catch (...) {
    }
    LogHelper::writeInLog(QStringLiteral("Dialog: the %1 failed: %2").arg(action, reason));
}

// ---- FormPrimaryAction --------------------------------------------------------------

FormPrimaryAction::FormPrimaryAction(PrimaryAction callback, bool autoClose, QPointer<ObservableBool> listenable,
                                     QObject* parent)
    : QObject(parent), m_callback(std::move(callback)), m_autoClose(autoClose), m_listenable(std::move(listenable))
{
    if (m_listenable) {
        connect(m_listenable.data(), &ObservableBool::changed, this, &FormPrimaryAction::stateChanged);
    }
}

bool FormPrimaryAction::isEnabled() const
{
    return hasCallback() && (m_listenable.isNull() || m_listenable->value());
}

void FormPrimaryAction::setCloser(std::function<void()> close, std::function<bool()> isOpen)
{
    m_close = std::move(close);
    m_isOpen = std::move(isOpen);
}

QCoro::Task<void> FormPrimaryAction::run()
{
    if (!isEnabled() || m_running) {
        co_return;
    }
    QPointer<FormPrimaryAction> self(this);
    m_running = true;
    emit stateChanged();
    bool answer = false;
    std::exception_ptr failure;
    try {
        PrimaryAction callback = m_callback; // the action may replace or remove its owner
        QCoro::Task<bool> running = callback();
        answer = co_await std::move(running);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        logFailure(QStringLiteral("primary action"), failure);
    }
    if (!self) {
        co_return;
    }
    m_running = false;
    emit stateChanged();
    if (failure) {
        emit failed(); // the dialog stays open with its input, ready for another try
        co_return;
    }
    const bool stillAllowed = m_listenable.isNull() || m_listenable->value();
    if ((m_autoClose || answer) && stillAllowed && m_close && (!m_isOpen || m_isOpen())) {
        m_close();
    }
}

// ---- FormButtons ----------------------------------------------------------------------

FormButtons::FormButtons(FormButtonsOptions options, QWidget* parent)
    : QWidget(parent),
      m_options(std::move(options)),
      m_action(new FormPrimaryAction(m_options.primaryCallback, m_options.autoCloseOnPrimaryCallback,
                                     m_options.primaryEnabledListenable, this))
{
    setObjectName(QStringLiteral("formButtons"));
    const std::optional<QString> tag = m_options.tag;
    setCloser([tag] { SmartDialogHelper::dismiss(tag); }, [] { return SmartDialogHelper::exists(); });

    // Laid out right to left: the first item stands at the right edge.
    auto* row = new QBoxLayout(QBoxLayout::RightToLeft, this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(8);
    if (m_options.leadingFooterWidget) {
        if (QWidget* footer = m_options.leadingFooterWidget()) {
            row->addWidget(footer);
            row->addStretch(1);
        }
    }
    m_close = OverlayKit::button(m_options.closeButtonLabel.value_or(QStringLiteral("lblClose")),
                                 ButtonSlot{ButtonKind::outlined, ButtonSize::Medium, ButtonVariant::none}, this);
    m_close->setObjectName(QStringLiteral("formClose"));
    row->addWidget(m_close);
    if (!m_options.showCloseOnly) {
        m_primary = OverlayKit::button(m_options.buttonLabel,
                                       ButtonSlot{ButtonKind::filled, ButtonSize::Medium, ButtonVariant::none}, this);
        m_primary->setObjectName(QStringLiteral("formPrimary"));
        m_primary->setDefault(false);
        m_primary->setAutoDefault(false);
        row->addWidget(m_primary);
        connect(m_primary, &QPushButton::clicked, this, [this] { m_action->run(); });
    }
    if (!m_options.leadingFooterWidget) {
        row->addStretch(1);
    }
    connect(m_close, &QPushButton::clicked, this, [this] { pressClose(); });
    connect(m_action, &FormPrimaryAction::stateChanged, this, &FormButtons::render);
    render();
}

void FormButtons::setCloser(std::function<void()> close, std::function<bool()> isOpen)
{
    m_closer = close;
    m_action->setCloser(std::move(close), std::move(isOpen));
}

void FormButtons::render()
{
    if (m_primary != nullptr) {
        m_primary->setEnabled(m_action->isEnabled() && !m_action->isRunning());
    }
}

QCoro::Task<void> FormButtons::pressClose()
{
    if (m_options.dialogDismissCallback) {
        DismissAction callback = m_options.dialogDismissCallback;
        try {
            QCoro::Task<void> running = callback();
            co_await std::move(running);
        } catch (...) {
            FormPrimaryAction::logFailure(QStringLiteral("close action"), std::current_exception());
        }
        co_return;
    }
    if (m_closer) {
        m_closer();
    }
}

// ---- FormDivider ----------------------------------------------------------------------

FormDivider::FormDivider(bool loading, QWidget* parent) : QWidget(parent), m_loading(false)
{
    setObjectName(QStringLiteral("formDivider"));
    setFixedHeight(21); // 10 above, the line, 10 below
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setLoading(loading);
}

void FormDivider::setLoading(bool loading)
{
    if (loading == m_loading) {
        return;
    }
    m_loading = loading;
    delete m_animation;
    m_animation = nullptr;
    if (m_loading && Motion::enabled()) {
        auto* animation = new QVariantAnimation(this);
        animation->setStartValue(0);
        animation->setEndValue(100);
        animation->setDuration(1400);
        animation->setLoopCount(-1);
        connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_phase = v.toInt();
            update();
        });
        animation->start();
        m_animation = animation;
    }
    update();
}

void FormDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect line(0, 10, width(), 1);
    if (!m_loading) {
        painter.fillRect(line, ThemeHelper::getPlatformDividerColor(this));
        return;
    }
    // A bar without a known end: a third of the width running across.
    const QColor primary = ThemeHelper::getPrimaryColor(this);
    QColor track = primary;
    track.setAlphaF(0.25);
    painter.fillRect(line, track);
    const int bar = std::max(1, width() / 3);
    const int x = (width() + bar) * m_phase / 100 - bar;
    painter.fillRect(QRect(x, 10, bar, 1).intersected(line), primary);
}

// ---- FormHeader -----------------------------------------------------------------------

FormHeader::FormHeader(FormHeaderOptions options, QWidget* parent) : QWidget(parent), m_options(std::move(options))
{
    setObjectName(QStringLiteral("formHeader"));
    const std::optional<QString> tag = m_options.tag;
    m_closer = [tag] { SmartDialogHelper::dismiss(tag); };
    const ThemeData theme = ThemeScope::of(parent != nullptr ? parent : this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (m_options.leadingIcon) {
        if (QWidget* icon = m_options.leadingIcon()) {
            row->addWidget(icon);
        }
    }
    auto* title = OverlayKit::label(Translate(m_options.title), theme.colors().textPrimary, 16, 600, this);
    title->setObjectName(QStringLiteral("formTitle"));
    title->setWordWrap(true);
    // Two lines at most.
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 2);
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_title = title;
    row->addWidget(title, 0);
    if (m_options.titleSuffix) {
        if (QWidget* suffix = m_options.titleSuffix()) {
            row->addWidget(suffix);
        }
    }
    row->addStretch(1);
    if (m_options.leadingActionButtonsWidget) {
        if (QWidget* actions = m_options.leadingActionButtonsWidget()) {
            row->addWidget(actions);
        }
    }
    if (!m_options.hideCloseButton) {
        auto* close = OverlayKit::glyphButton(OverlayKit::kCloseGlyph, 20, theme.colors().textPrimary, this);
        close->setObjectName(QStringLiteral("formHeaderClose"));
        close->setToolTip(Translate(QStringLiteral("lblClose")));
        connect(close, &QToolButton::clicked, this, [this] { pressClose(); });
        m_close = close;
        row->addWidget(close);
    }
    // Tab moves between the form's fields, never onto the header.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setFocusPolicy(Qt::NoFocus);
    }
}

QCoro::Task<void> FormHeader::pressClose()
{
    QPointer<FormHeader> self(this);
    if (m_options.onClose) {
        DismissAction callback = m_options.onClose;
        try {
            QCoro::Task<void> running = callback();
            co_await std::move(running);
        } catch (...) {
            // The dialog stays open: whatever the close action guards is not settled.
            FormPrimaryAction::logFailure(QStringLiteral("close action"), std::current_exception());
            co_return;
        }
    }
    if (self && m_closer) {
        m_closer();
    }
}
