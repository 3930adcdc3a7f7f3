#include "desktop/settings/SettingItem.h"

#include "core/StringHelper.h"
#include "desktop/settings/SettingItemHost.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

const QString kOpen = QStringLiteral("<h>");
const QString kClose = QStringLiteral("</h>");
// Stands in for "<" while the highlight tags are placed, so that text which looks like a
// tag is never taken for one; it is escaped back once the tags are in place.
const QChar kLessThan(0xE000);

QString shielded(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('<'), kLessThan);
    return out;
}

QString escaped(const QString& text)
{
    QString out = text;
    out.replace(kLessThan, QLatin1Char('<'));
    return out.toHtmlEscaped();
}

} // namespace

SettingItem::SettingItem(Params params, SettingItemHost* host, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), host_(host)
{
    setObjectName(QStringLiteral("SettingItem"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(8);

    row_ = new QHBoxLayout;
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    const Qt::Alignment rowAlign = params_.alignTop ? Qt::AlignTop : Qt::AlignVCenter;
    if (params_.leading)
        row_->addWidget(params_.leading, 0, rowAlign);

    auto* titleBlock = new QVBoxLayout;
    titleBlock->setContentsMargins(0, 0, 0, 0);
    titleBlock->setSpacing(2);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("SettingItemTitle"));
    QFont titleFont = title_->font();
    titleFont.setWeight(QFont::DemiBold);
    title_->setFont(titleFont);
    title_->setWordWrap(true);
    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("SettingItemDescription"));
    QFont descriptionFont = description_->font();
    // A smaller face than the title's, whether the theme sizes fonts in points or pixels.
    if (descriptionFont.pointSizeF() > 0)
        descriptionFont.setPointSizeF(descriptionFont.pointSizeF() * 0.9);
    else if (descriptionFont.pixelSize() > 0)
        descriptionFont.setPixelSize(qMax(1, descriptionFont.pixelSize() * 9 / 10));
    descriptionFont.setWeight(QFont::Normal);
    description_->setFont(descriptionFont);
    description_->setWordWrap(true);
    titleBlock->addWidget(title_);
    titleBlock->addWidget(description_);
    row_->addLayout(titleBlock, 1);
    if (params_.trailing) {
        trailingGap_ = new QWidget(this);
        trailingGap_->setFixedWidth(12);
        row_->addWidget(trailingGap_);
        row_->addWidget(params_.trailing, 0, rowAlign);
    }
    column->addLayout(row_);
    if (params_.item)
        column->addWidget(params_.item);
    if (params_.subItem)
        column->addWidget(params_.subItem);
    divider_ = new QFrame(this);
    divider_->setFrameShape(QFrame::HLine);
    divider_->setFrameShadow(QFrame::Plain);
    column->addWidget(divider_);

    if (params_.searched)
        setCursor(Qt::PointingHandCursor);
    render();
}

void SettingItem::render()
{
    const bool searched = params_.searched;
    if (params_.leading)
        params_.leading->setVisible(!searched);
    divider_->setVisible(!searched && params_.showBottomDivider);
    description_->setVisible(!params_.description.isEmpty());

    if (!searched) {
        // Titles and descriptions are shown as plain text: they are never markup.
        title_->setTextFormat(Qt::PlainText);
        description_->setTextFormat(Qt::PlainText);
        title_->setText(params_.title);
        description_->setText(params_.description);
        return;
    }
    const QString search = host_ ? host_->settingsSearchText() : QString();
    const QString highlight = palette().color(QPalette::Highlight).name();
    title_->setTextFormat(Qt::RichText);
    description_->setTextFormat(Qt::RichText);
    title_->setText(highlightedHtml(markedText(params_.title, search, true), highlight));
    description_->setText(highlightedHtml(markedText(params_.description, search, false), highlight));
}

QString SettingItem::markedText(const QString& text, const QString& search, bool isTitle)
{
    const QString source = shielded(text);
    const QString needle = shielded(search);
    QString marked;
    qsizetype from = 0;
    if (!needle.isEmpty()) {
        for (qsizetype at = source.indexOf(needle, 0, Qt::CaseInsensitive); at >= 0;
             at = source.indexOf(needle, from, Qt::CaseInsensitive)) {
            marked += source.mid(from, at - from) + kOpen + needle + kClose;
            from = at + needle.size();
        }
    }
    marked += source.mid(from);
    if (isTitle)
        marked = StringHelper::uppercaseFirstLetterInTags(marked);

    // Escape the text between the tags; the tags are the only markup left.
    QString out;
    qsizetype pos = 0;
    while (pos < marked.size()) {
        const qsizetype open = marked.indexOf(kOpen, pos);
        if (open < 0) {
            out += escaped(marked.mid(pos));
            break;
        }
        const qsizetype close = marked.indexOf(kClose, open + kOpen.size());
        out += escaped(marked.mid(pos, open - pos)) + kOpen
            + escaped(marked.mid(open + kOpen.size(), close - open - kOpen.size())) + kClose;
        pos = close + kClose.size();
    }
    return out;
}

QString SettingItem::highlightedHtml(const QString& marked, const QString& highlightColor)
{
    QString html = marked;
    html.replace(kOpen, QStringLiteral("<span style=\"background-color:%1;\">").arg(highlightColor));
    html.replace(kClose, QStringLiteral("</span>"));
    return html;
}

void SettingItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (params_.searched && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        openSearchResult();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SettingItem::openSearchResult()
{
    if (!host_)
        return;
    // Copies: clearing the results may delete this row.
    const SettingSection section = params_.section;
    const std::optional<QString> appId = params_.selectedAppId;
    const QString identifier = params_.identifier;
    SettingItemHost* host = host_;
    host->clearSearchResults();
    host->setSelectedSection(section);
    host->setSelectedNotificationAppId(appId);
    host->setHighlightIdentifier(identifier);
}
