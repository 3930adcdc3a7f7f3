#pragma once

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <optional>

enum class WButtonStyle { primary, secondary, tertiary };
// From the smallest to the largest; `standard` is the middle row and every
// button of the program uses it.
enum class WButtonSize { compact, standard, large };

struct WButtonConfig {
    // Shown as given: callers pass a translated text.
    QString text;
    // None disables the button.
    std::function<void()> onPressed;
    WButtonStyle style = WButtonStyle::primary;
    WButtonSize size = WButtonSize::standard;
    // A glyph of the icon font shown before the caption.
    std::optional<int> icon;
    // The caption is centred and may shrink to the available width.
    bool centered = false;
};

// The design system's text button: a filled rounded rectangle in one of three
// styles, painted by itself so that the colours are exactly those of the style.
class WButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Metrics {
        int paddingHorizontal;
        int paddingVertical;
        int minimumHeight;
        int captionSize;
        int iconSize;
    };
    struct Colors {
        QColor background;
        QColor caption;
        std::optional<QColor> overlay;
        std::optional<QColor> border;
    };

    explicit WButton(WButtonConfig config, QWidget* parent = nullptr);

    const WButtonConfig& config() const { return m_config; }
    void setConfig(WButtonConfig config);

    static Metrics metrics(WButtonSize size);
    // The colours of a style, disabled or in an interaction state (hover wins
    // over press), with the theme's brand colour; the primitive tokens follow
    // the application's brightness.
    static Colors colors(WButtonStyle style, bool disabled, bool hovered, bool pressed, const QColor& brand);
    Colors currentColors() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void render();
    QFont captionFont() const;
    WButtonConfig m_config;
    bool m_hovered = false;
};
