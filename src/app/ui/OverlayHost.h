#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The overlays of one top-level window, kept above its page in a fixed order of
// layers: followers of the controls, then dialogs, then toasts, the loading
// overlay on top. Overlay widgets are children of the window itself; the host
// keeps them stacked and tells them when the window changes size.
class OverlayHost : public QObject {
    Q_OBJECT
public:
    enum class Layer { portal = 0, dialogs = 1, toasts = 2, loader = 3 };

    // The host of a widget's top-level window, made on first use.
    static OverlayHost* of(QWidget* widget);

    QWidget* window() const { return m_window; }
    // Re-parents the widget to the window, shows it above every overlay of its
    // own and lower layers, and keeps the order from then on.
    void add(QWidget* overlay, Layer layer);
    // Widgets of a layer, bottom to top (hidden and removed ones excluded).
    QList<QWidget*> overlays(Layer layer) const;
    void restack();

signals:
    void windowResized(QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit OverlayHost(QWidget* window);
    struct Item {
        QPointer<QWidget> widget;
        Layer layer;
    };
    QWidget* m_window;
    QList<Item> m_items;
    bool m_restackQueued = false;
};
