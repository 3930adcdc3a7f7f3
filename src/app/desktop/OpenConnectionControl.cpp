#include "desktop/OpenConnectionControl.h"

#include "ui/ThemeHelper.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

OpenConnectionControl::OpenConnectionControl(std::optional<StartDirectly> current, Store store, QWidget* parent)
    : QWidget(parent), current_(current), store_(std::move(store))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8); // the small gap below each row
}

QFrame* OpenConnectionControl::option(const QIcon& icon, const QString& title, const QString& description,
                                      std::optional<StartDirectly> value)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("launchChoiceRow"));
    frame->setEnabled(true); // always enabled, at full opacity
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(12, 10, 12, 10);
    auto* radio = new QRadioButton(frame);
    row->addWidget(radio, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(icon.isNull() ? 0 : 8); // indented only when an icon is shown
    if (!icon.isNull()) {
        auto* iconLabel = new QLabel(frame);
        iconLabel->setPixmap(icon.pixmap(20, 20));
        titleLine->addWidget(iconLabel);
    }
    auto* titleLabel = new QLabel(title, frame);
    titleLabel->setTextFormat(Qt::PlainText);
    QFont font = titleLabel->font();
    font.setWeight(QFont::Medium);
    titleLabel->setFont(font);
    titleLine->addWidget(titleLabel, 1);
    texts->addLayout(titleLine);
    auto* descriptionLabel = new QLabel(description, frame);
    descriptionLabel->setTextFormat(Qt::PlainText);
    descriptionLabel->setWordWrap(true);
    texts->addWidget(descriptionLabel);
    row->addLayout(texts, 1);
    layout()->addWidget(frame);
    rows_.append({value, frame, radio});
    connect(radio, &QRadioButton::clicked, this, [this, value] { select(value); });
    render();
    return frame;
}

bool OpenConnectionControl::isHighlighted(std::optional<StartDirectly> value) const
{
    return value == current_;
}

void OpenConnectionControl::select(std::optional<StartDirectly> value)
{
    current_ = value;
    if (store_) {
        store_(value.has_value(), value);
    }
    render();
}

void OpenConnectionControl::render()
{
    for (const Row& row : rows_) {
        const bool selected = isHighlighted(row.value);
        const QColor border = selected ? ThemeHelper::accentBrand400(this) : ThemeHelper::fill300(this);
        row.frame->setStyleSheet(QStringLiteral("QFrame#launchChoiceRow { border: 1px solid %1; border-radius: 8px; }")
                                     .arg(border.name(QColor::HexArgb)));
        row.radio->setChecked(selected);
    }
}
