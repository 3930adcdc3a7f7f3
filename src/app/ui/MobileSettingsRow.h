#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// One row of a settings card: leading view or icon (or a 20-wide space, so
// titles line up), title and subtitle, and a trailing view. The whole row is
// the tap target when it has an action.
class MobileSettingsRow : public QWidget {
    Q_OBJECT
public:
    struct Options {
        std::optional<int> icon; // a glyph of the icon font
        QWidget* leading = nullptr;
        QString title;
        std::optional<QString> subtitle;
        QWidget* trailing = nullptr;
        std::function<void()> onTap;
    };
    explicit MobileSettingsRow(Options options, QWidget* parent = nullptr);
    QWidget* leadingPart() const { return m_leading; }
    QWidget* titleLabel() const { return m_title; }
    QWidget* subtitleLabel() const { return m_subtitle; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::function<void()> m_onTap;
    QWidget* m_leading = nullptr;
    QWidget* m_title = nullptr;
    QWidget* m_subtitle = nullptr;
    bool m_hovered = false;
};

// The value at the end of a settings row, with an optional chevron.
class MobileSettingsValue : public QWidget {
    Q_OBJECT
public:
    MobileSettingsValue(const QString& value, bool showChevron, QWidget* parent = nullptr);
    QWidget* valueLabel() const { return m_value; }
    QWidget* chevron() const { return m_chevron; }

private:
    QWidget* m_value = nullptr;
    QWidget* m_chevron = nullptr;
};

// The sign-in footer that offers help with connecting.
class HavingTroubleLoginFooter : public QWidget {
    Q_OBJECT
public:
    explicit HavingTroubleLoginFooter(std::function<void()> onPressed, QWidget* parent = nullptr);
    QWidget* button() const { return m_button; }

private:
    QWidget* m_button = nullptr;
};
