#include "ui/SmartDialogPresenter.h"

#include "ui/AppContext.h"
#include "ui/DialogFrame.h"
#include "ui/DialogStack.h"
#include "ui/FormButtons.h"
#include "ui/ThemeHelper.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/ThemeScope.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <memory>

namespace {
// The on-dismiss action of a closed dialog: nobody awaits it, so its failure is logged
// here rather than lost.
QCoro::Task<void> runDismissAction(DismissAction callback)
{
    try {
        QCoro::Task<void> running = callback();
        co_await std::move(running);
    } catch (...) {
        FormPrimaryAction::logFailure(QStringLiteral("close action"), std::current_exception());
    }
}

// A scroll view as high as its content, so the dialog can hug the body and
// scroll only past its maximum height.
class HuggingScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        const QSize inner = widget() != nullptr ? widget()->sizeHint() : QSize();
        const int bar = verticalScrollBar()->sizeHint().width();
        return QSize(inner.width() + frame + bar, inner.height() + frame);
    }
    QSize minimumSizeHint() const override { return QSize(0, 0); }
};

// Sizes of the form dialogs: the window less 64 across and 145 down, never below 0.
int boundedWidth(int wanted, const QWidget* window)
{
    return std::max(0, std::min(wanted, window->width() - 64));
}

int boundedHeight(std::optional<int> wanted, const QWidget* window)
{
    const int room = window->height() - 145;
    return std::max(0, wanted ? std::min(*wanted, room) : room);
}

DialogFrame* formFrame(QWidget* parent, int radius)
{
    const ThemeData theme = ThemeScope::of(parent);
    auto* frame = new DialogFrame(theme.appTheme->dialog.background, QColor(), radius, parent);
    frame->setObjectName(QStringLiteral("formDialog"));
    return frame;
}

QWidget* mainWindowOrThrow()
{
    return AppContext::requireWindow(nullptr);
}

// Closers that reach exactly the dialog of this card, whatever opened above it.
std::function<void()> closerOf(DialogStack* stack, QPointer<QWidget> card)
{
    return [stack, card] {
        if (card) {
            stack->dismissContaining(card, std::nullopt);
        }
    };
}

std::function<bool()> isOpenOf(DialogStack* stack, QPointer<QWidget> card)
{
    return [stack, card] { return card && stack->isOpen(card); };
}

QWidget* headerOf(QWidget* frame, DialogStack* stack, QPointer<QWidget> card, FormHeaderOptions options)
{
    auto* header = new FormHeader(std::move(options), frame);
    header->setCloser(closerOf(stack, card));
    return header;
}
} // namespace

// ---- EnterKeyInterceptor ----------------------------------------------------------------

EnterKeyInterceptor::EnterKeyInterceptor(QWidget* card, DialogStack* stack, FormPrimaryAction* action)
    : QObject(card), m_card(card), m_stack(stack), m_action(action)
{
    qApp->installEventFilter(this);
}

EnterKeyInterceptor::~EnterKeyInterceptor()
{
    qApp->removeEventFilter(this);
}

bool EnterKeyInterceptor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_queued) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
        return false;
    }
    // Keys typed into another window are not meant for this dialog.
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr || m_card.isNull() || target->window() != m_card->window()) {
        return false;
    }
    // The rest runs after the key event has been handled (a text field first).
    m_queued = true;
    QMetaObject::invokeMethod(this, &EnterKeyInterceptor::fire, Qt::QueuedConnection);
    return false;
}

void EnterKeyInterceptor::fire()
{
    m_queued = false;
    if (!m_card || !m_stack || !m_action || !m_stack->isTop(m_card)) {
        return;
    }
    if (!m_action->isEnabled() || m_action->isRunning()) {
        return;
    }
    m_action->run();
}

// ---- SmartDialogPresenter -------------------------------------------------------------------

QCoro::Task<SmartDialogPresenter::Result> SmartDialogPresenter::show(Body body, SmartDialogOptions options)
{
    QWidget* window = mainWindowOrThrow();
    DialogStack* stack = DialogStack::of(window);
    const std::optional<QString> tag = SmartDialogHelper::resolveStackTag(options.tag);
    auto owned = std::make_shared<Body>(std::move(body));
    auto opts = std::make_shared<SmartDialogOptions>(std::move(options));
    DialogStack::Builder builder = [stack, owned, opts, tag, window](QWidget* parent) -> QWidget* {
        DialogFrame* frame = formFrame(parent, ThemeScope::of(parent).appTheme->dialog.radius);
        frame->setFixedSize(boundedWidth(opts->width, window), boundedHeight(opts->height, window));
        QPointer<QWidget> card(frame);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(20, 10, 20, 10);
        column->setSpacing(0);
        FormHeaderOptions header;
        header.title = opts->title;
        header.tag = tag;
        column->addWidget(headerOf(frame, stack, card, header));
        column->addWidget(new FormDivider(false, frame));
        if (QWidget* content = owned->release()) {
            content->setParent(frame);
            column->addWidget(content, 1);
        } else {
            column->addStretch(1);
        }
        if (opts->useFormButtons) {
            column->addWidget(new FormDivider(false, frame));
            FormButtonsOptions buttons;
            buttons.buttonLabel = opts->buttonLabel;
            buttons.tag = tag;
            buttons.primaryCallback = opts->primaryCallback;
            auto* bar = new FormButtons(buttons, frame);
            bar->setCloser(closerOf(stack, card), isOpenOf(stack, card));
            column->addWidget(bar);
        } else {
            column->addSpacing(0);
        }
        return frame;
    };
    DialogShowOptions show;
    show.tag = tag;
    show.maskCloses = opts->barrierDismissible;
    show.animationMs = opts->animationTime;
    QCoro::Task<Result> shown = stack->show(builder, show);
    Result result = co_await std::move(shown);
    co_return result;
}

QCoro::Task<SmartDialogPresenter::Result> SmartDialogPresenter::showDynamic(Body body,
                                                                            SmartDynamicDialogOptions options)
{
    QWidget* window = mainWindowOrThrow();
    DialogStack* stack = DialogStack::of(window);
    auto owned = std::make_shared<Body>(std::move(body));
    auto opts = std::make_shared<SmartDynamicDialogOptions>(std::move(options));
    DialogStack::Builder builder = [stack, owned, opts, window](QWidget* parent) -> QWidget* {
        DialogFrame* frame = formFrame(parent, 12);
        frame->setMaximumWidth(std::max(0, opts->maxWidth));
        frame->setMinimumHeight(std::min(150, window->height()));
        frame->setMaximumHeight(std::max(0, int(window->height() * 0.8)));
        QPointer<QWidget> card(frame);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(20, 10, 20, 10);
        column->setSpacing(0);
        FormHeaderOptions header;
        header.title = opts->title;
        column->addWidget(headerOf(frame, stack, card, header));
        column->addWidget(new FormDivider(false, frame));
        if (QWidget* content = owned->release()) {
            content->setParent(frame);
            column->addWidget(content, 1);
        }
        if (opts->useBodyButtons) {
            column->addWidget(new FormDivider(false, frame));
            FormButtonsOptions buttons;
            buttons.buttonLabel = opts->buttonLabel;
            buttons.primaryCallback = opts->primaryCallback;
            auto* bar = new FormButtons(buttons, frame);
            bar->setCloser(closerOf(stack, card), isOpenOf(stack, card));
            column->addWidget(bar);
        }
        return frame;
    };
    QCoro::Task<Result> shown = stack->show(builder, DialogShowOptions{});
    Result result = co_await std::move(shown);
    co_return result;
}

QCoro::Task<SmartDialogPresenter::Result> SmartDialogPresenter::showEditDynamic(Body body,
                                                                                SmartEditDialogOptions options)
{
    QWidget* window = mainWindowOrThrow();
    DialogStack* stack = DialogStack::of(window);
    const std::optional<QString> tag = SmartDialogHelper::resolveStackTag(options.tag);
    auto owned = std::make_shared<Body>(std::move(body));
    auto opts = std::make_shared<SmartEditDialogOptions>(std::move(options));
    // The close button may run the dismiss callback itself; when that callback
    // closes the dialog, it must not run a second time as the on-dismiss action.
    auto dismissRunning = std::make_shared<bool>(false);
    DialogStack::Builder builder = [stack, owned, opts, tag, window, dismissRunning](QWidget* parent) -> QWidget* {
        DialogFrame* frame = formFrame(parent, ThemeScope::of(parent).appTheme->dialog.radius);
        frame->setFixedWidth(boundedWidth(opts->width, window));
        frame->setMaximumHeight(boundedHeight(opts->maxHeight, window));
        QPointer<QWidget> card(frame);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(opts->contentPadding);
        column->setSpacing(0);
        if (!opts->title.isEmpty() || opts->leadingIcon || opts->leadingActionButtonsWidget) {
            FormHeaderOptions header;
            header.title = opts->title;
            header.leadingActionButtonsWidget = opts->leadingActionButtonsWidget;
            header.leadingIcon = opts->leadingIcon;
            header.titleSuffix = opts->titleSuffix;
            header.hideCloseButton = opts->hideCloseButton;
            header.tag = tag;
            column->addWidget(headerOf(frame, stack, card, header));
            column->addWidget(new FormDivider(false, frame));
        }
        if (QWidget* content = owned->release()) {
            if (opts->useScrollView) {
                auto* scroll = new HuggingScrollArea(frame);
                scroll->setObjectName(QStringLiteral("formScroll"));
                scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to the fields, not the view
                scroll->setFrameShape(QFrame::NoFrame);
                scroll->setWidgetResizable(true);
                scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                scroll->setWidget(content);
                column->addWidget(scroll, 1);
            } else {
                content->setParent(frame);
                column->addWidget(content, 1);
            }
        }
        FormPrimaryAction* action = nullptr;
        if (opts->useBodyButtons) {
            column->addWidget(new FormDivider(false, frame));
            FormButtonsOptions buttons;
            buttons.buttonLabel = opts->buttonLabel;
            buttons.closeButtonLabel = opts->closeButtonLabel;
            buttons.tag = tag;
            buttons.primaryCallback = opts->primaryCallback;
            if (opts->dialogDismissCallback) {
                DismissAction callback = opts->dialogDismissCallback;
                buttons.dialogDismissCallback = [callback, dismissRunning]() -> QCoro::Task<void> {
                    *dismissRunning = true;
                    try {
                        QCoro::Task<void> running = callback();
                        co_await std::move(running);
                    } catch (...) {
                        *dismissRunning = false;
                        throw;
                    }
                    *dismissRunning = false;
                };
            }
            buttons.autoCloseOnPrimaryCallback = opts->autoCloseOnPrimaryCallback;
            buttons.showCloseOnly = opts->showCloseOnly;
            buttons.primaryEnabledListenable = opts->primaryEnabledListenable;
            buttons.leadingFooterWidget = opts->leadingFooterWidget;
            auto* bar = new FormButtons(buttons, frame);
            bar->setCloser(closerOf(stack, card), isOpenOf(stack, card));
            column->addWidget(bar);
            action = bar->primaryAction();
        }
        if (opts->footerWidget) {
            if (QWidget* footer = opts->footerWidget()) {
                footer->setParent(frame);
                column->addWidget(footer);
            }
        }
        if (!opts->disableKeyInterceptor && opts->primaryCallback) {
            if (action == nullptr) {
                action = new FormPrimaryAction(opts->primaryCallback, opts->autoCloseOnPrimaryCallback,
                                               opts->primaryEnabledListenable, frame);
                action->setCloser(closerOf(stack, card), isOpenOf(stack, card));
            }
            new EnterKeyInterceptor(frame, stack, action);
        }
        return frame;
    };
    DialogShowOptions show;
    show.tag = tag;
    show.maskCloses = opts->barrierDismissible;
    if (opts->dialogDismissCallback) {
        DismissAction callback = opts->dialogDismissCallback;
        show.onDismiss = [callback, dismissRunning] {
            if (!*dismissRunning) {
                runDismissAction(callback); // not awaited: the dialog is already gone
            }
        };
    }
    QCoro::Task<Result> shown = stack->show(builder, show);
    Result result = co_await std::move(shown);
    co_return result;
}

QCoro::Task<SmartDialogPresenter::Result> SmartDialogPresenter::showWithResult(QString title, Body body, int height,
                                                                               std::optional<QString> tag)
{
    QWidget* window = mainWindowOrThrow();
    DialogStack* stack = DialogStack::of(window);
    auto owned = std::make_shared<Body>(std::move(body));
    DialogStack::Builder builder = [stack, owned, title, height](QWidget* parent) -> QWidget* {
        auto* frame = new DialogFrame(ThemeHelper::getDesktopFormBackgroundColor(parent), QColor(), 10, parent);
        frame->setObjectName(QStringLiteral("resultDialog"));
        frame->setFixedSize(700, std::max(0, height));
        QPointer<QWidget> card(frame);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(20, 10, 20, 10);
        column->setSpacing(0);
        FormHeaderOptions header;
        header.title = title;
        column->addWidget(headerOf(frame, stack, card, header));
        column->addWidget(new FormDivider(false, frame));
        if (QWidget* content = owned->release()) {
            content->setParent(frame);
            column->addWidget(content, 1);
        }
        return frame;
    };
    DialogShowOptions show;
    show.tag = tag;
    QCoro::Task<Result> shown = stack->show(builder, show);
    Result result = co_await std::move(shown);
    co_return result;
}

void SmartDialogPresenter::dismiss(std::optional<QString> tag, QVariant result)
{
    if (QWidget* window = AppContext::mainWindow()) {
        DialogStack::of(window)->dismiss(tag, std::move(result));
    }
}

bool SmartDialogPresenter::exists() const
{
    QWidget* window = AppContext::mainWindow();
    return window != nullptr && DialogStack::of(window)->exists();
}
