#include "ui/OverlayHost.h"

#include <QChildEvent>
#include <QEvent>
#include <QResizeEvent>

#include <algorithm>

namespace {
const char* const kHostName = "OverlayHost";
} // namespace

OverlayHost::OverlayHost(QWidget* window) : QObject(window), m_window(window)
{
    setObjectName(QLatin1String(kHostName));
    window->installEventFilter(this);
}

OverlayHost* OverlayHost::of(QWidget* widget)
{
    QWidget* window = widget->window();
    if (auto* host = window->findChild<OverlayHost*>(QLatin1String(kHostName), Qt::FindDirectChildrenOnly)) {
        return host;
    }
    return new OverlayHost(window);
}

void OverlayHost::add(QWidget* overlay, Layer layer)
{
    if (overlay->parentWidget() != m_window) {
        overlay->setParent(m_window);
    }
    m_items.append({overlay, layer});
    restack();
}

QList<QWidget*> OverlayHost::overlays(Layer layer) const
{
    QList<QWidget*> out;
    for (const Item& item : m_items) {
        if (item.widget && item.layer == layer && !item.widget->isHidden()) {
            out.append(item.widget);
        }
    }
    return out;
}

void OverlayHost::restack()
{
    m_restackQueued = false;
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [](const Item& i) { return i.widget.isNull(); }),
                  m_items.end());
    // Stable: within a layer the later overlay stays on top.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item& a, const Item& b) { return int(a.layer) < int(b.layer); });
    for (const Item& item : m_items) {
        item.widget->raise();
    }
}

bool OverlayHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Resize) {
            emit windowResized(static_cast<QResizeEvent*>(event)->size());
        } else if (event->type() == QEvent::ChildAdded && !m_restackQueued && !m_items.isEmpty()) {
            // A page widget added later would stand above the overlays.
            m_restackQueued = true;
            QMetaObject::invokeMethod(this, &OverlayHost::restack, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}
