#include "ui/MobileSettingsGroup.h"

#include "ui/DialogFrame.h"
#include "ui/OverlayKit.h"
#include "ui/theme/ThemeScope.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// A line that paints itself, so a style sheet cannot hide it.
class Line : public QWidget {
public:
    Line(QColor color, QWidget* parent) : QWidget(parent), m_color(color)
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_color);
    }

private:
    QColor m_color;
};
} // namespace

MobileSettingsGroup::MobileSettingsGroup(std::optional<QString> title, QList<QWidget*> children, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mobileSettingsGroup"));
    const ThemeData theme = ThemeScope::of(parent != nullptr ? parent : this);
    const WSemanticColors& c = theme.colors();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (title) {
        auto* caption = OverlayKit::label(title->toUpper(), c.textSecondary, 12, 600, this);
        caption->setObjectName(QStringLiteral("settingsGroupCaption"));
        QFont f = caption->font();
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        caption->setFont(f);
        caption->setContentsMargins(4, 0, 0, 0);
        column->addWidget(caption);
        m_caption = caption;
    }
    auto* card = new DialogFrame(c.surfaceTile, c.borderDefault, 12, this);
    card->setObjectName(QStringLiteral("settingsGroupCard"));
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int i = 0; i < children.size(); ++i) {
        if (i > 0) {
            auto* line = new Line(c.borderDivider, card);
            line->setObjectName(QStringLiteral("settingsGroupDivider"));
            auto* indent = new QHBoxLayout();
            indent->setContentsMargins(kDividerIndent, 0, 0, 0);
            indent->addWidget(line);
            rows->addLayout(indent);
            m_dividers.append(line);
        }
        children[i]->setParent(card);
        rows->addWidget(children[i]);
    }
    column->addWidget(card);
    m_card = card;
}
