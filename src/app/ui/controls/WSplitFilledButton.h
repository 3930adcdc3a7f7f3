#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>

#include <functional>

class WPopupMenu;

struct WSplitFilledButtonConfig {
    QString label;
    std::function<void()> onPressed;
    bool enabled = true;
    // Ready menu-item buttons, each with its own label and action (taken over).
    QList<QWidget*> menuItems;
    int menuGlyph = 59788;
};

// A filled button with the main action on the left and, behind a chevron on the
// right, a menu of further actions that opens under the main button's left edge.
class WSplitFilledButton : public QWidget {
    Q_OBJECT
public:
    // One painted half of the button, in the theme's filled-button style.
    class Segment : public QAbstractButton {
    public:
        Segment(bool leftHalf, QWidget* parent);
        void setStyleState(bool enabled);
        QColor background() const;
        QSize sizeHint() const override;

    protected:
        void paintEvent(QPaintEvent* event) override;
        void enterEvent(QEnterEvent* event) override;
        void leaveEvent(QEvent* event) override;

    private:
        bool m_left;
        bool m_hovered = false;
    };

    explicit WSplitFilledButton(WSplitFilledButtonConfig config, QWidget* parent = nullptr);

    QSize measured() const { return m_measured; }
    Segment* mainButton() const { return m_main; }
    Segment* menuButton() const { return m_menuButton; }
    WPopupMenu* popupMenu() const { return m_popup; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void updateButtonWidth();
    WSplitFilledButtonConfig m_config;
    Segment* m_main;
    QWidget* m_divider;
    Segment* m_menuButton;
    WPopupMenu* m_popup;
    QSize m_measured{0, 0};
    bool m_measureQueued = false;
};
