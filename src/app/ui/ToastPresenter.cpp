#include "ui/ToastPresenter.h"

#include "core/Translate.h"
#include "shell/WSemanticColors.h"
#include "ui/AppContext.h"
#include "ui/OverlayKit.h"
#include "ui/ThemeHelper.h"
#include "ui/ToastLayer.h"
#include "ui/theme/ThemeScope.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

ToastCard::ToastCard(const Look& look, const std::optional<QString>& title, const QString& message, QWidget* parent)
    : QWidget(parent), m_look(look)
{
    setObjectName(QStringLiteral("toastCard"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    // The bar takes 4 at the left; the close button's 50 × 50 area the top right.
    column->setContentsMargins(4 + 10, 10, 40, 10);
    column->setSpacing(0);
    if (title) {
        auto* t = OverlayKit::label(*title, look.titleColor, 14, 600, this);
        t->setObjectName(QStringLiteral("toastTitle"));
        t->setWordWrap(true);
        t->setContentsMargins(0, 0, 0, 5);
        column->addWidget(t);
        m_title = t;
    }
    auto* m = OverlayKit::label(message, look.messageColor, 14, 400, this);
    m->setObjectName(QStringLiteral("toastMessage"));
    m->setWordWrap(true);
    m->setContentsMargins(0, 5, 0, 0);
    column->addWidget(m);
    m_message = m;
    auto* close = OverlayKit::glyphButton(OverlayKit::kCloseGlyph, 20, look.titleColor, this);
    close->setObjectName(QStringLiteral("toastClose"));
    close->setFixedSize(50, 50);
    close->move(kWidth - 50, 0);
    close->raise();
    connect(close, &QToolButton::clicked, this, &ToastCard::closeRequested);
    m_close = close;
    setMinimumHeight(50);
}

void ToastCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_look.border, 1));
    painter.setBrush(m_look.background);
    painter.drawRoundedRect(box, 4, 4);
    // The accent bar: full height less a pixel at top and bottom, left corners round.
    const QRectF bar(1, 1, 4, height() - 2);
    QPainterPath path;
    path.addRoundedRect(QRectF(bar.left(), bar.top(), bar.width() + 4, bar.height()), 4, 4);
    QPainterPath clip;
    clip.addRect(bar);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.bar);
    painter.drawPath(path.intersected(clip));
}

ToastKind ToastPresenter::kindFor(const std::optional<ToastType>& type, const QColor& color,
                                  const WSemanticColors& colors, const QColor& errorColor)
{
    if (type) {
        switch (*type) {
        case ToastType::success:
            return ToastKind::success;
        case ToastType::error:
            return ToastKind::error;
        case ToastType::warning:
        case ToastType::caution:
            return ToastKind::warning;
        }
    }
    const QRgb rgba = color.rgba();
    if (color.isValid() && rgba == colors.accentSuccess400.rgba()) {
        return ToastKind::success;
    }
    if (color.isValid() && (rgba == errorColor.rgba() || rgba == colors.accentDanger400.rgba())) {
        return ToastKind::error;
    }
    return ToastKind::neutral;
}

ToastCard::Look ToastPresenter::lookFor(ToastKind kind, const QColor& color, const WSemanticColors& c)
{
    switch (kind) {
    case ToastKind::success:
        return {c.accentSuccess100, c.accentSuccess200, c.accentSuccess400, c.textSuccessStrong, c.textSuccessStrong};
    case ToastKind::error:
        return {c.accentDanger100, c.accentDanger200, c.accentDanger400, c.textDangerStrong, c.textDangerStrong};
    case ToastKind::warning:
        return {c.accentCaution100, c.accentCaution200, c.accentCaution400, c.textCautionStrong, c.textCautionStrong};
    case ToastKind::neutral:
        break;
    }
    return {color, color, color, c.textPrimary, c.textSecondary};
}

std::optional<QString> ToastPresenter::defaultTitle(ToastKind kind)
{
    switch (kind) {
    case ToastKind::success:
        return QStringLiteral("lblSuccess");
    case ToastKind::error:
        return QStringLiteral("lblError");
    case ToastKind::warning:
        return QStringLiteral("lblWarning");
    case ToastKind::neutral:
        break;
    }
    return std::nullopt;
}

void ToastPresenter::showFlushbar(const QString& message, const QColor& color, const FlushbarOptions& options)
{
    QWidget* window = AppContext::mainWindow();
    if (window == nullptr) {
        // Logic may report before the window exists; a toast is not worth a crash.
        qWarning() << "A toast was asked for before the main window exists";
        return;
    }
    showOn(window, message, color, options);
}

void ToastPresenter::showOn(QWidget* window, const QString& message, const QColor& color,
                            const FlushbarOptions& options)
{
    const ThemeData theme = ThemeScope::of(window);
    const ToastKind kind = kindFor(options.toastType, color, theme.colors(), ThemeHelper::getErrorColor(window));
    std::optional<QString> title = options.title ? options.title : defaultTitle(kind);
    if (!options.showTitle) {
        title.reset();
    }
    if (title) {
        title = Translate(*title);
    }
    auto* card = new ToastCard(lookFor(kind, color, theme.colors()), title, Translate(message), window);
    ToastLayer* layer = ToastLayer::of(window);
    QObject::connect(card, &ToastCard::closeRequested, layer, [layer, card] {
        if (layer->current() == card) {
            layer->removeCurrent();
        }
    });
    layer->show(card, options.effectiveDurationMs());
}

QColor ToastPresenter::successColor() const
{
    return ThemeHelper::getSuccessColor(AppContext::mainWindow());
}

QColor ToastPresenter::errorColor() const
{
    return ThemeHelper::getErrorColor(AppContext::mainWindow());
}
