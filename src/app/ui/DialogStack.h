#pragma once

#include "core/Completer.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class DialogBarrier;

struct DialogShowOptions {
    Qt::Alignment alignment = Qt::AlignCenter;
    // None: the scrim of the window's theme.
    std::optional<QColor> maskColor;
    // A click on the mask (or Escape) closes the dialog without a result.
    bool maskCloses = true;
    // None for the first dialog (it stands for a page of the window) and for
    // dialogs that only the top-most dismissal reaches.
    std::optional<QString> tag;
    int animationMs = 200;
    // Runs once the dialog has closed, whatever closed it.
    std::function<void()> onDismiss;
};

// The modal dialogs of one window: each a card over a mask that covers the
// window, so the page behind gets neither clicks nor focus. Dialogs stack; each
// is awaited as a task that completes with the result it was closed with.
class DialogStack : public QObject {
    Q_OBJECT
public:
    using Result = std::optional<QVariant>;
    // Builds the card as a child of the given parent.
    using Builder = std::function<QWidget*(QWidget* parent)>;

    // The stack of a widget's top-level window, made on first use.
    static DialogStack* of(QWidget* widget);

    QCoro::Task<Result> show(Builder builder, DialogShowOptions options);
    // Opens the dialog and hands back its card (for callers that need it before
    // awaiting) and the completion to await.
    struct Opened {
        QWidget* card;
        Completer<Result>::Awaiter done;
    };
    Opened open(Builder builder, DialogShowOptions options);

    // Closes the dialog with the tag, else the top-most; false when nothing matched.
    bool dismiss(const std::optional<QString>& tag = std::nullopt, QVariant result = {});
    // Closes the dialog that holds the card (any widget inside it).
    bool dismissContaining(const QWidget* widget, Result result);
    bool exists() const { return !m_entries.isEmpty(); }
    int count() const { return int(m_entries.size()); }
    QWidget* topCard() const;
    QWidget* topBarrier() const;
    std::optional<QString> topTag() const;
    QList<std::optional<QString>> tags() const;
    bool isOpen(const QWidget* card) const;
    bool isTop(const QWidget* widget) const;
    QWidget* window() const { return m_window; }

    // Any open dialog in any window.
    static bool anyOpen();

    // The mask was clicked (or Escape pressed) on this barrier.
    void maskTapped(DialogBarrier* barrier);

    ~DialogStack() override;

signals:
    void stackChanged();

private:
    explicit DialogStack(QWidget* window);
    struct Entry {
        QPointer<DialogBarrier> barrier;
        QPointer<QWidget> card;
        std::optional<QString> tag;
        bool maskCloses = true;
        std::function<void()> onDismiss;
        Completer<Result> completer;
        QPointer<QWidget> focusBefore;
    };
    void close(qsizetype index, Result result);
    QWidget* m_window;
    QList<std::shared_ptr<Entry>> m_entries;
};

// The mask of one dialog: covers the window, paints the mask colour, places
// the card and keeps keyboard focus inside it.
class DialogBarrier : public QWidget {
    Q_OBJECT
public:
    DialogBarrier(DialogStack* stack, QWidget* window, QColor mask, Qt::Alignment alignment);
    void setCard(QWidget* card);
    QWidget* card() const { return m_card; }
    // Places the card by its alignment and size rules.
    void layoutCard();
    // Moves focus to the card's first field (or the barrier itself).
    void takeFocus();
    // Widgets of the card that Tab reaches, in focus-chain order.
    QList<QWidget*> tabStops() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DialogStack* m_stack;
    QColor m_mask;
    Qt::Alignment m_alignment;
    QPointer<QWidget> m_card;
};
