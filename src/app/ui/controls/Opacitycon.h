#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

#include <optional>

struct OpacityconConfig {
    int glyph = 0;
    QColor color;
    std::optional<QColor> background;
    QString tooltip;
    QMargins padding;
    QMargins innerPadding{4, 4, 4, 4};
    double iconSize = 16;
};

// A glyph on a tinted rounded square whose tint brightens (dark theme) or
// darkens (light theme) under the pointer.
class Opacitycon : public QWidget {
    Q_OBJECT
public:
    explicit Opacitycon(OpacityconConfig config, QWidget* parent = nullptr);
    bool isHovered() const { return m_hovered; }
    QColor tint() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    OpacityconConfig m_config;
    bool m_hovered = false;
};
