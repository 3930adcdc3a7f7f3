#include "ui/MonthPicker.h"

#include "core/Translate.h"
#include "ui/OverlayKit.h"
#include "ui/ThemeHelper.h"
#include "ui/theme/ThemeScope.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {
int monthIndex(QDate d)
{
    return d.year() * 12 + d.month() - 1;
}

// A month button; the chosen month carries a round mark behind its name, as wide as
// the button is high.
class MonthButton : public QPushButton {
public:
    MonthButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

    void setMark(std::optional<QColor> mark)
    {
        m_mark = mark;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (m_mark) {
            // Ended before the button paints its name: one painter at a time.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(*m_mark);
            const int d = std::min(width(), height());
            painter.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d));
            painter.end();
        }
        QPushButton::paintEvent(event);
    }

private:
    std::optional<QColor> m_mark;
};
} // namespace

MonthPicker::MonthPicker(QDate firstDate, QDate initialDate, QDate lastDate, QColor selectionColor, QWidget* parent)
    : QWidget(parent),
      m_first(firstDate.isValid() ? firstDate : QDate(1900, 1, 1)),
      m_last(lastDate.isValid() ? lastDate : QDate(2100, 12, 31)),
      m_selected(initialDate.isValid() ? QDate(initialDate.year(), initialDate.month(), 1) : QDate()),
      m_selectionColor(selectionColor),
      m_year(initialDate.isValid() ? initialDate.year() : QDate::currentDate().year())
{
    setObjectName(QStringLiteral("monthPicker"));
    const ThemeData theme = ThemeScope::of(parent != nullptr ? parent : this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto* header = new QHBoxLayout();
    m_previous = OverlayKit::glyphButton(0xE5CB, 20, theme.colors().textPrimary, this);
    m_previous->setText(QStringLiteral("‹"));
    m_previous->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_previous->setObjectName(QStringLiteral("previousYear"));
    m_next = OverlayKit::glyphButton(0xE5CC, 20, theme.colors().textPrimary, this);
    m_next->setText(QStringLiteral("›"));
    m_next->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_next->setObjectName(QStringLiteral("nextYear"));
    m_yearLabel = OverlayKit::label(QString(), theme.colors().textStrong, 16, 600, this);
    m_yearLabel->setAlignment(Qt::AlignCenter);
    header->addWidget(m_previous);
    header->addWidget(m_yearLabel, 1);
    header->addWidget(m_next);
    column->addLayout(header);
    auto* grid = new QGridLayout();
    grid->setSpacing(6);
    const QLocale locale;
    for (int m = 1; m <= 12; ++m) {
        auto* b = new MonthButton(locale.monthName(m, QLocale::ShortFormat), this);
        b->setObjectName(QStringLiteral("month-%1").arg(m));
        b->setFixedSize(64, 40);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, m] {
            m_selected = QDate(m_year, m, 1);
            render();
            emit chosen(m_selected);
        });
        grid->addWidget(b, (m - 1) / 4, (m - 1) % 4);
        m_months.append(b);
    }
    column->addLayout(grid);
    auto* footer = new QHBoxLayout();
    footer->addStretch(1);
    m_cancel = OverlayKit::button(QStringLiteral("lblCancel"),
                                  ButtonSlot{ButtonKind::text, ButtonSize::Medium, ButtonVariant::none}, this);
    m_cancel->setObjectName(QStringLiteral("monthPickerCancel"));
    footer->addWidget(m_cancel);
    column->addLayout(footer);
    connect(m_cancel, &QPushButton::clicked, this, &MonthPicker::cancelled);
    connect(m_previous, &QToolButton::clicked, this, [this] { showYear(m_year - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { showYear(m_year + 1); });
    render();
}

void MonthPicker::showYear(int year)
{
    m_year = std::clamp(year, m_first.year(), m_last.year());
    render();
}

void MonthPicker::render()
{
    m_yearLabel->setText(QString::number(m_year));
    m_previous->setEnabled(m_year > m_first.year());
    m_next->setEnabled(m_year < m_last.year());
    const ThemeData theme = ThemeScope::of(this);
    for (int m = 1; m <= 12; ++m) {
        QPushButton* b = m_months[m - 1];
        const QDate month(m_year, m, 1);
        const bool inRange = monthIndex(month) >= monthIndex(m_first) && monthIndex(month) <= monthIndex(m_last);
        b->setEnabled(inRange);
        const bool isSelected = m_selected.isValid() && month == m_selected;
        b->setProperty("selected", isSelected);
        const QColor text = !inRange ? theme.colors().textDisabled
                                     : (isSelected ? theme.colors().textInverse : theme.colors().textPrimary);
        // The button itself stays transparent; the mark is painted under the name.
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; "
                                        "color: %1; font-size: 14px; }")
                             .arg(text.name(QColor::HexArgb)));
        static_cast<MonthButton*>(b)->setMark(isSelected ? std::optional<QColor>(m_selectionColor) : std::nullopt);
    }
}
