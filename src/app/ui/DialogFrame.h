#pragma once

#include <QColor>
#include <QWidget>

// The card of a dialog: a fill, an optional one-pixel border and rounded
// corners (only the top ones for a sheet).
class DialogFrame : public QWidget {
    Q_OBJECT
public:
    DialogFrame(QColor fill, QColor border, int radius, QWidget* parent = nullptr, bool topCornersOnly = false);
    QColor fill() const { return m_fill; }
    int radius() const { return m_radius; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_border;
    int m_radius;
    bool m_topOnly;
};
