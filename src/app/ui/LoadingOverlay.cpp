#include "ui/LoadingOverlay.h"

#include "core/Translate.h"
#include "ui/AppContext.h"
#include "ui/Motion.h"
#include "ui/OverlayHost.h"
#include "ui/ThemeHelper.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace {
const char* const kOverlayName = "loadingOverlay";
} // namespace

LoadingOverlay::LoadingOverlay(QWidget* window, bool dismissible) : QWidget(window), m_dismissible(dismissible)
{
    setObjectName(QLatin1String(kOverlayName));
    setFocusPolicy(Qt::StrongFocus);
    if (Motion::enabled()) {
        auto* spin = new QVariantAnimation(this);
        spin->setStartValue(0);
        spin->setEndValue(360);
        spin->setDuration(1000);
        spin->setLoopCount(-1);
        connect(spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_angle = v.toInt();
            update();
        });
        spin->start();
    }
}

void LoadingOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0, 0, 0, 0x8A));
    const QString text = Translate(QStringLiteral("lblPleaseWait"));
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    const int textWidth = painter.fontMetrics().horizontalAdvance(text);
    const QRect panel(0, 0, std::max(160, textWidth + 48), 120);
    const QRect box = panel.translated(rect().center() - panel.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeHelper::getPlatformBackgroundColor(this));
    painter.drawRoundedRect(box, 10, 10);
    const QColor primary = ThemeHelper::getPrimaryColor(this);
    const QRectF ring(box.center().x() - 18, box.top() + 18, 36, 36);
    QColor track = primary;
    track.setAlphaF(0.2);
    painter.setPen(QPen(track, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    painter.setPen(QPen(primary, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, (90 - m_angle) * 16, -100 * 16);
    painter.setPen(ThemeHelper::getTextPrimaryColor(this));
    painter.drawText(QRect(box.left(), box.top() + 66, box.width(), 36), Qt::AlignCenter, text);
}

void LoadingOverlay::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (m_dismissible) {
        emit dismissRequested();
    }
}

LoadingOverlay* LoaderPresenter::overlayOf(QWidget* window)
{
    for (QWidget* w : OverlayHost::of(window)->overlays(OverlayHost::Layer::loader)) {
        if (auto* overlay = qobject_cast<LoadingOverlay*>(w)) {
            return overlay;
        }
    }
    return nullptr;
}

void LoaderPresenter::showOn(QWidget* window, bool dismissible)
{
    if (overlayOf(window) != nullptr) {
        return;
    }
    auto* overlay = new LoadingOverlay(window, dismissible);
    OverlayHost* host = OverlayHost::of(window);
    host->add(overlay, OverlayHost::Layer::loader);
    overlay->setGeometry(window->rect());
    QObject::connect(host, &OverlayHost::windowResized, overlay,
                     [overlay](QSize size) { overlay->setGeometry(QRect(QPoint(0, 0), size)); });
    QObject::connect(overlay, &LoadingOverlay::dismissRequested, overlay, [overlay] {
        overlay->hide();
        overlay->deleteLater();
    });
    overlay->show();
    overlay->setFocus(Qt::OtherFocusReason);
}

void LoaderPresenter::hideOn(QWidget* window)
{
    if (LoadingOverlay* overlay = overlayOf(window)) {
        overlay->hide();
        overlay->deleteLater();
    }
}

QCoro::Task<void> LoaderPresenter::show(bool dismissible)
{
    QWidget* window = AppContext::mainWindow();
    if (window == nullptr) {
        qWarning() << "The loading overlay was asked for before the main window exists";
        co_return;
    }
    showOn(window, dismissible);
}

QCoro::Task<void> LoaderPresenter::hide()
{
    if (QWidget* window = AppContext::mainWindow()) {
        hideOn(window);
    }
    co_return;
}
