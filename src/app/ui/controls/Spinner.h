#pragma once

#include <QColor>
#include <QWidget>

class AnimationController;

// A circular progress indicator: an arc that turns while it is shown.
class Spinner : public QWidget {
    Q_OBJECT
public:
    Spinner(int side, double strokeWidth, QColor color, QWidget* parent = nullptr);
    int side() const { return m_side; }
    void setColor(QColor color);
    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_side;
    double m_stroke;
    QColor m_color;
    AnimationController* m_turn;
};
