#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>

#include <functional>

class OutsidePress;
class QScrollArea;
class QVBoxLayout;

// One row of a dropdown menu: the row's view, a highlight while hovered or
// chosen by the arrow keys, and its action (none for rows that cannot be chosen).
class DropdownRow : public QWidget {
    Q_OBJECT
public:
    DropdownRow(QWidget* content, std::function<void()> action, QWidget* parent = nullptr);
    bool isSelectable() const { return static_cast<bool>(m_action); }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    void activate();

signals:
    void hovered(DropdownRow* row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_action;
    bool m_highlighted = false;
};

// The menu of a dropdown: a follower in the portal layer, 2 below its field and
// exactly as wide as it, at most maxHeight high, scrolling its rows. The arrow
// keys move the highlight, Enter chooses, Escape closes; a press outside the
// field and the menu closes it (the component's own closing).
class DropdownPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kGap = 2;

    DropdownPanel(QWidget* field, int maxHeight, QColor background);
    ~DropdownPanel() override;

    // The widgets above the rows (filter field, chips); taken over.
    void setHeader(QList<QWidget*> widgets);
    // Replaces the rows; taken over.
    void setRows(QList<DropdownRow*> rows);
    QList<DropdownRow*> rows() const;
    DropdownRow* highlighted() const;

    void open(int width);
    // Closes by the component (outside press, Escape, a chosen row): told through onDismissed.
    void dismiss();
    // Closes without telling anyone (the control's own closing).
    void closeQuietly();
    bool isOpen() const { return isVisible(); }
    void setRowsOpacity(double opacity);
    void setFieldWidth(int width);
    void place();

    // Keys given to the field while the menu is open: answers whether it took them.
    bool handleKey(int key);

    std::function<void()> onDismissed;

private:
    void moveHighlight(int step);
    QWidget* m_field;
    int m_maxHeight;
    QVBoxLayout* m_header;
    QScrollArea* m_scroll;
    QWidget* m_rowsBox;
    QVBoxLayout* m_rowsLayout;
    QList<QPointer<DropdownRow>> m_rows;
    OutsidePress* m_outside;
    int m_width = 0;
};
