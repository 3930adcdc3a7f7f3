#pragma once

#include "core/FlushbarHelper.h"

#include <QColor>
#include <QWidget>

#include <optional>

class WSemanticColors;

// How a toast looks: its kind decides the card's tokens and default title.
enum class ToastKind { success, error, warning, neutral };

// The card of one toast: 400 wide, an accent bar at the left, the title and the
// message, and a close button in the top-right corner.
class ToastCard : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QColor background;
        QColor border;
        QColor bar;
        QColor titleColor;
        QColor messageColor;
    };
    ToastCard(const Look& look, const std::optional<QString>& title, const QString& message,
              QWidget* parent = nullptr);
    const Look& look() const { return m_look; }
    QWidget* titleLabel() const { return m_title; }
    QWidget* messageLabel() const { return m_message; }
    QWidget* closeButton() const { return m_close; }

    static constexpr int kWidth = 400;

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    QWidget* m_title = nullptr;
    QWidget* m_message = nullptr;
    QWidget* m_close = nullptr;
};

// Shows toasts on the main window (or the window of a context) in the theme's colours.
class ToastPresenter : public FlushbarHelper::Presenter {
public:
    void showFlushbar(const QString& message, const QColor& color, const FlushbarOptions& options) override;
    QColor successColor() const override;
    QColor errorColor() const override;

    // Shows on the window of a context rather than the main window.
    void showOn(QWidget* window, const QString& message, const QColor& color, const FlushbarOptions& options);

    // The kind: an explicit type wins; else the success colour makes success,
    // the error colours make error, and anything else (a warning colour too) is
    // neutral.
    static ToastKind kindFor(const std::optional<ToastType>& type, const QColor& color, const WSemanticColors& colors,
                             const QColor& errorColor);
    static ToastCard::Look lookFor(ToastKind kind, const QColor& color, const WSemanticColors& colors);
    // "lblSuccess", "lblError", "lblWarning"; none for a neutral toast.
    static std::optional<QString> defaultTitle(ToastKind kind);
};
