#pragma once

#include <QColor>
#include <QWidget>

// One line of text that shrinks its font in steps of 1 from the largest size
// down to the smallest until it fits its width, and beyond that is cut with an
// ellipsis. The full text stays available as text().
class ShrinkToFitLabel : public QWidget {
    Q_OBJECT
public:
    explicit ShrinkToFitLabel(QWidget* parent = nullptr);
    ShrinkToFitLabel(const QString& text, int maxSize, int minSize, QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    void setColor(const QColor& color);
    void setSizes(int maxSize, int minSize);
    void setWeight(int weight);

    // What the last layout chose: the pixel size and the text shown.
    int fittedPixelSize() const { return m_fittedSize; }
    const QString& shownText() const { return m_shown; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();
    QFont fontAt(int pixelSize) const;

    QString m_text;
    QColor m_color;
    int m_maxSize = 12;
    int m_minSize = 10;
    int m_weight = 400;
    int m_fittedSize = 12;
    QString m_shown;
};
