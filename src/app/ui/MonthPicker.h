#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

// Picks a month: a year line with paging and twelve month buttons. Months
// outside the first and last dates are disabled; the chosen month is drawn
// round in the selection colour. Choosing a month answers the first day of it.
class MonthPicker : public QWidget {
    Q_OBJECT
public:
    MonthPicker(QDate firstDate, QDate initialDate, QDate lastDate, QColor selectionColor, QWidget* parent = nullptr);

    int year() const { return m_year; }
    QDate selected() const { return m_selected; }
    QPushButton* monthButton(int month) const { return m_months.value(month - 1); }
    QToolButton* previousYearButton() const { return m_previous; }
    QToolButton* nextYearButton() const { return m_next; }
    QPushButton* cancelButton() const { return m_cancel; }
    void showYear(int year);

signals:
    void chosen(QDate month);
    void cancelled();

private:
    void render();
    QDate m_first;
    QDate m_last;
    QDate m_selected;
    QColor m_selectionColor;
    int m_year;
    QLabel* m_yearLabel;
    QToolButton* m_previous;
    QToolButton* m_next;
    QList<QPushButton*> m_months;
    QPushButton* m_cancel;
};
