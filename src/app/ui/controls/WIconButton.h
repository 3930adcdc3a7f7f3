#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPointer>

#include <functional>
#include <optional>

#include <QLabel>

struct WIconButtonConfig {
    // Shown above the button while the pointer rests on it; none or empty shows nothing.
    std::optional<QString> tooltip;
    // None disables the button.
    std::function<void()> onPressed;
    int glyph = 0;
    double iconSize = 16;
    std::optional<QColor> color;
};

// The compact glyph button of the program: the glyph in its colour (80 % at
// rest, full while hovered), a round hover highlight and a tooltip above it.
class WIconButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit WIconButton(WIconButtonConfig config, QWidget* parent = nullptr);
    ~WIconButton() override;

    const WIconButtonConfig& config() const { return m_config; }
    void setConfig(WIconButtonConfig config);

    bool isHovered() const { return m_hovered; }
    // The glyph's colour for a hover flag: none means the theme's icon colour
    // (disabled or at rest without a colour of its own).
    std::optional<QColor> getEffectiveColor(bool hovered) const;
    // The colour the glyph is drawn in now.
    QColor glyphColor() const;
    QColor hoverColor() const;
    int splashRadius() const;
    // The open tooltip bubble, if any.
    QWidget* tooltipBubble() const { return m_bubble; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void render();
    void showTooltip();
    void hideTooltip();
    WIconButtonConfig m_config;
    bool m_hovered = false;
    QPointer<QLabel> m_bubble;
};
