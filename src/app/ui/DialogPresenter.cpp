#include "ui/DialogPresenter.h"

#include "core/LogHelper.h"
#include "core/Translate.h"
#include "ui/AppContext.h"
#include "ui/AssetManager.h"
#include "ui/DialogFrame.h"
#include "ui/DialogStack.h"
#include "ui/LaunchCountdownDialog.h"
#include "ui/MonthPicker.h"
#include "ui/OverlayKit.h"
#include "ui/ThemeHelper.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/ThemeScope.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {
int g_monthPickerCounter = 0;

// The frame of the confirmation and countdown dialogs: the theme's dialog
// background, radius 15, a border in borderDefault, 15 padding, raised.
DialogFrame* confirmationFrame(QWidget* parent, int innerWidth)
{
    const ThemeData theme = ThemeScope::of(parent);
    auto* frame = new DialogFrame(theme.appTheme->dialog.background, theme.colors().borderDefault, 15, parent);
    frame->setObjectName(QStringLiteral("atelionDialog"));
    frame->setFixedWidth(innerWidth + 30);
    OverlayKit::raise(frame, 5);
    return frame;
}
} // namespace

QString DialogPresenter::nextMonthPickerTag()
{
    return QStringLiteral("atelion-month-picker-%1").arg(g_monthPickerCounter++);
}

QCoro::Task<bool> DialogPresenter::showAtelionDialog(QWidget* context, AtelionDialogOptions options)
{
    QWidget* window = AppContext::requireWindow(context);
    DialogStack* stack = DialogStack::of(window);
    auto opts = std::make_shared<AtelionDialogOptions>(std::move(options));
    DialogStack::Builder builder = [opts, stack](QWidget* parent) -> QWidget* {
        const ThemeData theme = ThemeScope::of(parent);
        DialogFrame* frame = confirmationFrame(parent, opts->width);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(15, 15, 15, 15);
        column->setSpacing(0);
        column->addWidget(AssetManager::svg(ProductImages::tamselIcon(parent), 100, 0, frame), 0, Qt::AlignHCenter);
        column->addSpacing(20);
        QWidget* body = opts->contentView ? opts->contentView() : nullptr;
        if (body == nullptr) {
            const QString text = !opts->content.isEmpty() ? opts->content : opts->title;
            auto* label = OverlayKit::label(Translate(text), theme.colors().textPrimary, 14, 400, frame);
            label->setObjectName(QStringLiteral("atelionDialogBody"));
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            body = label;
        }
        body->setParent(frame);
        column->addWidget(body);
        column->addSpacing(20 - 8);
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(16); // 8 around each
        QPointer<QWidget> card(frame);
        auto closeWith = [stack, card](bool answer) {
            if (card) {
                stack->dismissContaining(card, QVariant(answer));
            }
        };
        if (!opts->customActions.isEmpty()) {
            int i = 0;
            for (const DialogAction& action : opts->customActions) {
                auto* b = OverlayKit::button(action.label,
                                             ButtonSlot{ButtonKind::filled, ButtonSize::Medium,
                                                        i + 1 < opts->customActions.size() ? ButtonVariant::secondary
                                                                                           : ButtonVariant::none},
                                             frame);
                b->setObjectName(QStringLiteral("dialogAction%1").arg(i++));
                const bool result = action.result;
                QObject::connect(b, &QPushButton::clicked, frame, [closeWith, result] { closeWith(result); });
                row->addWidget(b, 1);
            }
        } else {
            if (opts->showCancel) {
                auto* cancel = OverlayKit::button(
                    opts->cancelButtonTitle, ButtonSlot{ButtonKind::filled, ButtonSize::Medium, ButtonVariant::secondary},
                    frame);
                cancel->setObjectName(QStringLiteral("dialogCancel"));
                QObject::connect(cancel, &QPushButton::clicked, frame, [closeWith] { closeWith(false); });
                row->addWidget(cancel, 1);
            }
            const ButtonSlot okSlot = opts->isDestructiveAction
                                          ? ButtonSlot{ButtonKind::destructive, ButtonSize::Medium, ButtonVariant::none}
                                          : ButtonSlot{ButtonKind::filled, ButtonSize::Medium, ButtonVariant::none};
            auto* ok = OverlayKit::button(opts->okButtonTitle, okSlot, frame);
            ok->setObjectName(QStringLiteral("dialogOk"));
            QObject::connect(ok, &QPushButton::clicked, frame, [opts, closeWith] {
                if (opts->onOkPressed) {
                    // A failed action is no confirmation: the dialog stays open, so the
                    // user can try again or cancel, and the failure goes to the log.
                    try {
                        opts->onOkPressed();
                    } catch (const std::exception& e) {
                        LogHelper::writeInLog(QStringLiteral("Dialog: the OK action failed: ") +
                                              QString::fromUtf8(e.what()));
                        return;
                    } catch (...) {
                        LogHelper::writeInLog(QStringLiteral("Dialog: the OK action failed: unknown error"));
                        return;
                    }
                }
                closeWith(true);
            });
            row->addWidget(ok, 1);
        }
        auto* rowBox = new QWidget(frame);
        row->setContentsMargins(8, 8, 8, 8);
        rowBox->setLayout(row);
        column->addWidget(rowBox);
        return frame;
    };
    DialogShowOptions show;
    show.maskCloses = opts->dismissible;
    QCoro::Task<DialogStack::Result> shown = stack->show(builder, show);
    const DialogStack::Result result = co_await std::move(shown);
    co_return result && result->toBool();
}

QCoro::Task<std::optional<QDate>> DialogPresenter::showAtelionDatePicker(QWidget* context, QDate firstDate,
                                                                         QDate initialDate, QDate lastDate)
{
    QWidget* window = AppContext::requireWindow(context);
    DialogStack* stack = DialogStack::of(window);
    DialogStack::Builder builder = [stack, firstDate, initialDate, lastDate](QWidget* parent) -> QWidget* {
        const ThemeData theme = ThemeScope::of(parent);
        auto* frame = new DialogFrame(theme.appTheme->dialog.background, QColor(), theme.appTheme->dialog.radius,
                                      parent);
        frame->setObjectName(QStringLiteral("datePicker"));
        frame->setFixedWidth(330);
        OverlayKit::raise(frame, 5);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(0, 0, 0, 12);
        column->setSpacing(0);
        auto* calendar = new QCalendarWidget(frame);
        calendar->setObjectName(QStringLiteral("calendar"));
        if (firstDate.isValid()) {
            calendar->setMinimumDate(firstDate);
        }
        if (lastDate.isValid()) {
            calendar->setMaximumDate(lastDate);
        }
        calendar->setSelectedDate(initialDate);
        calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        column->addWidget(calendar);
        // The pending date starts as the initial one; a day clicked replaces it.
        auto pending = std::make_shared<QDate>(initialDate);
        QObject::connect(calendar, &QCalendarWidget::clicked, frame, [pending](QDate d) { *pending = d; });
        QObject::connect(calendar, &QCalendarWidget::activated, frame, [pending](QDate d) { *pending = d; });
        auto* row = new QHBoxLayout();
        row->setDirection(QBoxLayout::RightToLeft); // Cancel at the right edge, OK to its left
        row->setContentsMargins(12, 12, 12, 0);
        row->setSpacing(8);
        auto* cancel = OverlayKit::button(QStringLiteral("lblCancel"),
                                          ButtonSlot{ButtonKind::outlined, ButtonSize::Medium, ButtonVariant::none}, frame);
        cancel->setObjectName(QStringLiteral("datePickerCancel"));
        auto* ok = OverlayKit::button(QStringLiteral("lblOk"),
                                      ButtonSlot{ButtonKind::filled, ButtonSize::Medium, ButtonVariant::none}, frame);
        ok->setObjectName(QStringLiteral("datePickerOk"));
        row->addWidget(cancel);
        row->addWidget(ok);
        row->addStretch(1);
        column->addLayout(row);
        QPointer<QWidget> card(frame);
        QObject::connect(cancel, &QPushButton::clicked, frame, [stack, card] {
            stack->dismissContaining(card, std::nullopt);
        });
        QObject::connect(ok, &QPushButton::clicked, frame, [stack, card, pending] {
            stack->dismissContaining(card, QVariant(*pending));
        });
        return frame;
    };
    QCoro::Task<DialogStack::Result> shown = stack->show(builder, DialogShowOptions{});
    const DialogStack::Result result = co_await std::move(shown);
    if (result && result->typeId() == QMetaType::QDate && result->toDate().isValid()) {
        co_return result->toDate();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QDate>> DialogPresenter::showAtelionMonthPicker(QWidget* context, QDate firstDate,
                                                                          QDate initialDate, QDate lastDate,
                                                                          MonthPickerDialogSettings settings)
{
    QWidget* window = AppContext::requireWindow(context);
    DialogStack* stack = DialogStack::of(window);
    const QColor selection = settings.selectedMonthColor.value_or(ThemeHelper::getPrimaryColor(window));
    // Over another dialog the picker takes a tag of its own, so that choosing a
    // month closes exactly the picker and never the form below it.
    const bool nested = stack->exists();
    DialogShowOptions show;
    if (nested) {
        show.tag = nextMonthPickerTag();
        show.maskCloses = false;
    }
    DialogStack::Builder builder = [stack, firstDate, initialDate, lastDate, selection](QWidget* parent) -> QWidget* {
        const ThemeData theme = ThemeScope::of(parent);
        auto* frame = new DialogFrame(theme.appTheme->dialog.background, QColor(), theme.appTheme->dialog.radius,
                                      parent);
        frame->setObjectName(QStringLiteral("monthPickerDialog"));
        OverlayKit::raise(frame, 5);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(0, 0, 0, 0);
        auto* picker = new MonthPicker(firstDate, initialDate, lastDate, selection, frame);
        column->addWidget(picker);
        QPointer<QWidget> card(frame);
        QObject::connect(picker, &MonthPicker::chosen, frame,
                         [stack, card](QDate month) { stack->dismissContaining(card, QVariant(month)); });
        QObject::connect(picker, &MonthPicker::cancelled, frame,
                         [stack, card] { stack->dismissContaining(card, std::nullopt); });
        return frame;
    };
    QCoro::Task<DialogStack::Result> shown = stack->show(builder, show);
    const DialogStack::Result result = co_await std::move(shown);
    if (result && result->typeId() == QMetaType::QDate && result->toDate().isValid()) {
        co_return result->toDate();
    }
    co_return std::nullopt;
}

QCoro::Task<void> DialogPresenter::showLaunchCountdown(QWidget* context, DialogHelper::LaunchAction launch)
{
    QWidget* window = AppContext::requireWindow(context);
    DialogStack* stack = DialogStack::of(window);
    DialogStack::Builder builder = [stack, launch](QWidget* parent) -> QWidget* {
        DialogFrame* frame = confirmationFrame(parent, 350 - 30);
        frame->setObjectName(QStringLiteral("launchCountdownDialog"));
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(15, 15, 15, 15);
        QPointer<QWidget> card(frame);
        // The countdown closes the top-most dialog, which is this one.
        auto close = [stack, card] { stack->dismissContaining(card, std::nullopt); };
        column->addWidget(new LaunchCountdownDialog(close, launch, frame));
        return frame;
    };
    DialogShowOptions show;
    show.maskCloses = false;
    QCoro::Task<DialogStack::Result> shown = stack->show(builder, show);
    co_await std::move(shown);
}
