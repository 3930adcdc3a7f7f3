#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <optional>

class AnimationController;
class QMenu;

struct WPopupMenuConfig {
    // Where the menu opens relative to the trigger's bottom-left corner.
    std::optional<QPoint> offset;
    // The rows, top to bottom; the menu takes them over. Each row carries its
    // own action and closes the menu as it sees fit (closeMenuOf).
    QList<QWidget*> items;
    int icon = 59984;
    double iconSize = 16;
    // Replaces the glyph as the trigger (taken over); no padding then.
    QWidget* triggerView = nullptr;
    bool enabled = true;
    bool hoverEffect = true;
    // The glyph's colour while enabled and not hovered.
    std::optional<QColor> iconColor;
    // A rectangular, narrow trigger that fits next to another button.
    bool compact = false;
};

// The kit's button for further actions: a glyph that opens a menu of rows
// anchored under it. A tap toggles the menu; every opening fades the rows in.
class WPopupMenu : public QWidget {
    Q_OBJECT
public:
    explicit WPopupMenu(WPopupMenuConfig config, QWidget* parent = nullptr);
    ~WPopupMenu() override;

    void setEnabledState(bool enabled);
    void setMenuOffset(std::optional<QPoint> offset) { m_config.offset = offset; }
    bool isMenuOpen() const;
    QMenu* menu() const { return m_menu; }
    AnimationController* animation() const { return m_animation; }
    bool isHovered() const { return m_hovered; }
    QColor iconColor() const;
    // Where the menu opens, in global coordinates.
    QPoint menuPosition() const;
    // The trigger's tap.
    void toggleMenu();
    // Marks an item as opening a submenu (before it is handed to the menu);
    // buttons that carry a menu count as such without the mark. Its row then
    // shows the submenu arrow at its right end.
    static void setOpensSubmenu(QWidget* item, bool opens = true);
    static bool opensSubmenu(const QWidget* item);
    // Where a menu row draws its submenu arrow; empty for other rows.
    static QRectF submenuGlyphRect(const QWidget* row);
    // Closes the popup menu that holds a row (for the rows' own actions).
    static void closeMenuOf(QWidget* row);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void render();
    void applyFade();
    QRect triggerRect() const;
    WPopupMenuConfig m_config;
    QMenu* m_menu;
    AnimationController* m_animation;
    QList<QPointer<QWidget>> m_rows;
    bool m_hovered = false;
    // The menu closed on this very press (a press outside an open menu that
    // lands on the trigger closes it, and must not reopen it).
    bool m_closedByThisPress = false;
    bool m_pressed = false;
};

// Holds one child and adds nothing to it.
class PlatformContextMenu : public QWidget {
    Q_OBJECT
public:
    explicit PlatformContextMenu(QWidget* child, QWidget* parent = nullptr);
    QWidget* child() const { return m_child; }

private:
    QWidget* m_child;
};
