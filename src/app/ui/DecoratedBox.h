#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>

class WSemanticColors;

// Which of the four border lines of a box are drawn.
enum class BorderSideType { all, vertical, horizontal, top, bottom, left, right, none, custom };

// A box around one view: a fill, some of its four border lines and rounded
// corners, all read from the theme in effect at the box whenever it paints.
class DecoratedBox : public QWidget {
    Q_OBJECT
public:
    using Token = std::function<QColor(const WSemanticColors&)>;

    struct Decoration {
        Token fill;       // none: transparent
        Token borderColor; // none: no lines
        double borderOpacity = 1.0;
        BorderSideType borderType = BorderSideType::all;
        bool top = false; // only for custom: draw the top line
        int radius = 0;
        QMargins margins;
    };

    DecoratedBox(QWidget* child, Decoration decoration, QWidget* parent = nullptr);

    QWidget* child() const { return m_child; }
    const Decoration& decoration() const { return m_decoration; }

    // The lines a border type draws: top, right, bottom, left.
    static std::array<bool, 4> sides(BorderSideType type, bool top);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_child;
    Decoration m_decoration;
};
