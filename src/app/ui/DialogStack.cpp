#include "ui/DialogStack.h"

#include "ui/Motion.h"
#include "ui/OverlayHost.h"
#include "ui/theme/ThemeScope.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {
const char* const kStackName = "DialogStack";

QList<QPointer<DialogStack>>& allStacks()
{
    static QList<QPointer<DialogStack>> stacks;
    return stacks;
}
} // namespace

DialogStack::DialogStack(QWidget* window) : QObject(window), m_window(window)
{
    setObjectName(QLatin1String(kStackName));
    allStacks().append(this);
}

DialogStack::~DialogStack()
{
    // The window goes away with dialogs still open: their callers get no result
    // rather than waiting for ever.
    const auto entries = std::exchange(m_entries, {});
    for (const auto& entry : entries) {
        entry->completer.complete(std::nullopt);
    }
}

DialogStack* DialogStack::of(QWidget* widget)
{
    QWidget* window = widget->window();
    if (auto* stack = window->findChild<DialogStack*>(QLatin1String(kStackName), Qt::FindDirectChildrenOnly)) {
        return stack;
    }
    return new DialogStack(window);
}

bool DialogStack::anyOpen()
{
    auto& stacks = allStacks();
    stacks.removeAll(QPointer<DialogStack>());
    return std::any_of(stacks.begin(), stacks.end(), [](const QPointer<DialogStack>& s) { return s && s->exists(); });
}

DialogStack::Opened DialogStack::open(Builder builder, DialogShowOptions options)
{
    const QColor mask = options.maskColor.value_or(ThemeScope::of(m_window).colors().scrim);
    auto entry = std::make_shared<Entry>();
    entry->tag = options.tag;
    entry->maskCloses = options.maskCloses;
    entry->onDismiss = std::move(options.onDismiss);
    entry->focusBefore = m_window->focusWidget();
    auto* barrier = new DialogBarrier(this, m_window, mask, options.alignment);
    entry->barrier = barrier;
    OverlayHost* host = OverlayHost::of(m_window);
    host->add(barrier, OverlayHost::Layer::dialogs);
    barrier->setGeometry(m_window->rect());
    connect(host, &OverlayHost::windowResized, barrier, [barrier](QSize size) {
        barrier->setGeometry(QRect(QPoint(0, 0), size));
        barrier->layoutCard();
    });
    QWidget* card = builder(barrier);
    entry->card = card;
    barrier->setCard(card);
    m_entries.append(entry);
    barrier->show();
    barrier->layoutCard();
    barrier->takeFocus();
    if (Motion::enabled() && options.animationMs > 0) {
        // A fade in; the dialog takes input at once.
        auto* effect = new QGraphicsOpacityEffect(barrier);
        effect->setOpacity(0);
        barrier->setGraphicsEffect(effect);
        auto* fade = new QPropertyAnimation(effect, "opacity", barrier);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        fade->setDuration(options.animationMs);
        QObject::connect(fade, &QPropertyAnimation::finished, barrier, [barrier] { barrier->setGraphicsEffect(nullptr); });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
    emit stackChanged();
    return {card, entry->completer.future()};
}

QCoro::Task<DialogStack::Result> DialogStack::show(Builder builder, DialogShowOptions options)
{
    Opened opened = open(std::move(builder), std::move(options));
    Result result = co_await opened.done;
    co_return result;
}

bool DialogStack::dismiss(const std::optional<QString>& tag, QVariant result)
{
    if (m_entries.isEmpty()) {
        return false;
    }
    if (!tag) {
        close(m_entries.size() - 1, std::move(result));
        return true;
    }
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries[i]->tag == tag) {
            close(i, std::move(result));
            return true;
        }
    }
    return false;
}

bool DialogStack::dismissContaining(const QWidget* widget, Result result)
{
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        const QWidget* barrier = m_entries[i]->barrier;
        if (barrier != nullptr && widget != nullptr && (widget == barrier || barrier->isAncestorOf(widget))) {
            close(i, std::move(result));
            return true;
        }
    }
    return false;
}

void DialogStack::close(qsizetype index, Result result)
{
    std::shared_ptr<Entry> entry = m_entries.takeAt(index);
    if (entry->barrier) {
        entry->barrier->hide();
        entry->barrier->deleteLater();
    }
    // Focus goes back where it was: the dialog below, or the page.
    if (!m_entries.isEmpty() && m_entries.last()->barrier) {
        m_entries.last()->barrier->takeFocus();
    } else if (entry->focusBefore) {
        entry->focusBefore->setFocus(Qt::OtherFocusReason);
    }
    emit stackChanged();
    if (entry->onDismiss) {
        entry->onDismiss();
    }
    entry->completer.complete(std::move(result));
}

QWidget* DialogStack::topCard() const
{
    return m_entries.isEmpty() ? nullptr : m_entries.last()->card.data();
}

QWidget* DialogStack::topBarrier() const
{
    return m_entries.isEmpty() ? nullptr : m_entries.last()->barrier.data();
}

std::optional<QString> DialogStack::topTag() const
{
    return m_entries.isEmpty() ? std::nullopt : m_entries.last()->tag;
}

QList<std::optional<QString>> DialogStack::tags() const
{
    QList<std::optional<QString>> out;
    for (const auto& e : m_entries) {
        out.append(e->tag);
    }
    return out;
}

bool DialogStack::isOpen(const QWidget* card) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [card](const auto& e) { return e->card == card; });
}

bool DialogStack::isTop(const QWidget* widget) const
{
    const QWidget* barrier = topBarrier();
    return barrier != nullptr && widget != nullptr && (widget == barrier || barrier->isAncestorOf(widget));
}

void DialogStack::maskTapped(DialogBarrier* barrier)
{
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries[i]->barrier == barrier) {
            if (m_entries[i]->maskCloses) {
                close(i, std::nullopt);
            }
            return;
        }
    }
}

// ---- DialogBarrier -----------------------------------------------------------------

DialogBarrier::DialogBarrier(DialogStack* stack, QWidget* window, QColor mask, Qt::Alignment alignment)
    : QWidget(window), m_stack(stack), m_mask(mask), m_alignment(alignment)
{
    setObjectName(QStringLiteral("dialogBarrier"));
    // Focus is given, never taken by a click: a click on the mask leaves it in the card.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void DialogBarrier::setCard(QWidget* card)
{
    m_card = card;
    if (card != nullptr) {
        if (card->parentWidget() != this) {
            card->setParent(this);
        }
        card->installEventFilter(this);
        card->show();
    }
}

void DialogBarrier::layoutCard()
{
    if (!m_card) {
        return;
    }
    const QSize minimum = m_card->minimumSize();
    const QSize maximum = m_card->maximumSize().boundedTo(size());
    const QSize hint = m_card->sizeHint();
    const int w = std::clamp(hint.width(), std::min(minimum.width(), maximum.width()), maximum.width());
    int h = m_card->hasHeightForWidth() ? m_card->heightForWidth(w) : hint.height();
    if (h < 0) {
        h = hint.height();
    }
    h = std::clamp(h, std::min(minimum.height(), maximum.height()), maximum.height());
    int x = (width() - w) / 2;
    int y = (height() - h) / 2;
    if (m_alignment & Qt::AlignLeft) {
        x = 0;
    } else if (m_alignment & Qt::AlignRight) {
        x = width() - w;
    }
    if (m_alignment & Qt::AlignTop) {
        y = 0;
    } else if (m_alignment & Qt::AlignBottom) {
        y = height() - h;
    }
    m_card->setGeometry(x, y, w, h);
}

QList<QWidget*> DialogBarrier::tabStops() const
{
    QList<QWidget*> out;
    if (!m_card) {
        return out;
    }
    QWidget* w = m_card->nextInFocusChain();
    while (w != nullptr && w != m_card.data()) {
        if (m_card->isAncestorOf(w) && w->isVisibleTo(m_card) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy()) {
            out.append(w);
        }
        w = w->nextInFocusChain();
        if (out.size() > 10000) {
            break; // a broken chain; never loop for ever
        }
    }
    return out;
}

void DialogBarrier::takeFocus()
{
    const QList<QWidget*> stops = tabStops();
    if (!stops.isEmpty()) {
        stops.first()->setFocus(Qt::TabFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

bool DialogBarrier::focusNextPrevChild(bool next)
{
    const QList<QWidget*> stops = tabStops();
    if (stops.isEmpty()) {
        setFocus(Qt::TabFocusReason);
        return true;
    }
    const qsizetype at = stops.indexOf(window()->focusWidget());
    qsizetype to = 0;
    if (at < 0) {
        to = next ? 0 : stops.size() - 1;
    } else {
        to = (at + (next ? 1 : stops.size() - 1)) % stops.size();
    }
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool DialogBarrier::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_card && event->type() == QEvent::LayoutRequest) {
        layoutCard();
    }
    return QWidget::eventFilter(watched, event);
}

void DialogBarrier::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_mask);
}

void DialogBarrier::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (m_card && m_card->geometry().contains(event->position().toPoint())) {
        return;
    }
    m_stack->maskTapped(this);
}

void DialogBarrier::keyPressEvent(QKeyEvent* event)
{
    // Escape acts as a click on the mask of the top-most dialog.
    if (event->key() == Qt::Key_Escape && m_stack->isTop(this)) {
        event->accept();
        m_stack->maskTapped(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
