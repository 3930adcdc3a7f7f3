#include "ui/controls/MultiSelectDropdownMenu.h"

#include "core/Debouncer.h"
#include "core/Translate.h"
#include "ui/GlyphIconEngine.h"
#include "ui/OverlayKit.h"
#include "ui/controls/DropdownPanel.h"
#include "ui/controls/WIconButton.h"
#include "ui/controls/WTooltip.h"
#include "ui/theme/ThemeScope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

namespace {
constexpr int kSearchGlyph = 60086;
constexpr int kClearGlyph = 59710;
constexpr int kCheckGlyph = 60397;

QStringList allValues(const QList<WDropdownMenuEntry>& entries)
{
    QStringList out;
    for (const WDropdownMenuEntry& e : entries) {
        if (e.value.typeId() == QMetaType::QString) {
            out.append(e.value.toString());
        }
    }
    return out;
}

// A check box drawn as enabled; the row's action does the toggling.
class CheckMark : public QWidget {
public:
    CheckMark(bool ticked, QWidget* parent) : QWidget(parent), m_ticked(ticked)
    {
        setFixedSize(18, 18);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setCursor(Qt::PointingHandCursor);
    }
    bool ticked() const { return m_ticked; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const WSemanticColors& c = ThemeScope::of(this).colors();
        const CheckboxStyle& style = ThemeScope::of(this).appTheme->checkbox;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const WidgetStates states = m_ticked ? WidgetStates(WidgetState::selected) : WidgetStates();
        const QColor fill = style.fill.resolve(states).value_or(m_ticked ? c.accentBrand : QColor(Qt::transparent));
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(m_ticked ? c.borderSelected : c.textStrong, 1.5));
        p.setBrush(fill);
        p.drawRoundedRect(box, style.radius / 2.0, style.radius / 2.0);
        if (m_ticked) {
            GlyphIconEngine::paintGlyph(&p, box.adjusted(2, 2, -2, -2), GlyphIconEngine::resolve(kCheckGlyph), c.textStrong);
        }
    }

private:
    bool m_ticked;
};

// The select-all box: a real toggle with a tooltip.
class SelectAllBox : public QWidget {
public:
    void setTicked(bool ticked)
    {
        delete m_mark;
        m_mark = new CheckMark(ticked, this);
        m_mark->move(5, 5);
        m_mark->show();
    }
    bool ticked() const { return m_mark->ticked(); }

    SelectAllBox(bool ticked, std::function<void(bool)> onChanged, QWidget* parent)
        : QWidget(parent), m_mark(new CheckMark(ticked, this)), m_onChanged(std::move(onChanged))
    {
        setObjectName(QStringLiteral("wdropdown_select_all"));
        setFixedSize(28, 28);
        m_mark->move(5, 5);
        setToolTip(Translate(QStringLiteral("lblSelectAll")));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && m_onChanged) {
            auto callback = m_onChanged;
            callback(!m_mark->ticked());
        }
    }

private:
    CheckMark* m_mark;
    std::function<void(bool)> m_onChanged;
};
} // namespace

// --- selection rules ---------------------------------------------------------

QStringList MultiSelectDropdownMenu::toggled(const QStringList& selected, const QList<WDropdownMenuEntry>& entries,
                                             const QString& value)
{
    QStringList copy = selected;
    const bool ticked = copy.contains(value) || copy.contains(kDropdownAllItems);
    if (ticked) {
        if (copy.contains(kDropdownAllItems)) {
            copy = allValues(entries);
            copy.removeAll(value);
        } else {
            copy.removeAll(value);
        }
        return copy;
    }
    copy.append(value);
    const QStringList all = allValues(entries);
    const QSet<QString> have(copy.begin(), copy.end());
    bool everything = !all.isEmpty();
    for (const QString& v : all) {
        everything = everything && have.contains(v);
    }
    if (everything) {
        copy = QStringList{kDropdownAllItems} + all;
    }
    return copy;
}

QStringList MultiSelectDropdownMenu::removed(const QStringList& selected, const QList<WDropdownMenuEntry>& entries,
                                             const QString& value)
{
    if (value == kDropdownAllItems) {
        return {};
    }
    // One chip removed while everything is chosen leaves all the others, without
    // the marker (keeping the marker would still mean "everything").
    if (selected.contains(kDropdownAllItems)) {
        QStringList out = allValues(entries);
        out.removeAll(value);
        return out;
    }
    QStringList out = selected;
    out.removeAll(value);
    return out;
}

QStringList MultiSelectDropdownMenu::selectAll(bool ticked, const QList<WDropdownMenuEntry>& entries)
{
    if (!ticked) {
        return {};
    }
    return QStringList{kDropdownAllItems} + allValues(entries);
}

// --- the chip field ----------------------------------------------------------

MultiSelectButtonWidget::MultiSelectButtonWidget(QWidget* parent) : DropdownFieldWidget(parent)
{
    setObjectName(QStringLiteral("wdropdown_chips_field"));
    m_chipsBox = new QWidget(this);
}

QStringList MultiSelectButtonWidget::chipLabels() const
{
    return m_labels;
}

void MultiSelectButtonWidget::removeChip(const QString& value)
{
    if (onRemove) {
        auto callback = onRemove;
        callback(value);
    }
}

QWidget* MultiSelectButtonWidget::chip(const QString& value, const QString& label, const WDropdownMenuEntry* entry)
{
    const WSemanticColors& c = ThemeScope::of(this).colors();
    auto* chip = new QWidget;
    chip->setObjectName(QStringLiteral("wdropdown_chip"));
    chip->setProperty("chipValue", value);
    chip->setAttribute(Qt::WA_StyledBackground);
    chip->setStyleSheet(QStringLiteral("#wdropdown_chip { background: %1; border-radius: 4px; }")
                            .arg(c.fillSelected.name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(6, 2, 2, 2);
    row->setSpacing(4);
    if (entry != nullptr && entry->leadingIcon) {
        row->addWidget(entry->leadingIcon());
    }
    row->addWidget(OverlayKit::label(label, m_state.enabled ? c.textStrong : c.textDisabled, 12, 400, chip));
    WIconButtonConfig remove;
    remove.glyph = kClearGlyph;
    remove.iconSize = 12;
    remove.tooltip = Translate(QStringLiteral("lblRemove"));
    if (m_state.enabled) {
        remove.onPressed = [this, value] { removeChip(value); };
    }
    row->addWidget(new WIconButton(remove, chip));
    if (entry != nullptr && (entry->tooltipContent || entry->tooltipMessage)) {
        WTooltipConfig tip;
        tip.content = entry->tooltipContent;
        tip.message = entry->tooltipMessage;
        return new WTooltip(chip, tip);
    }
    return chip;
}

void MultiSelectButtonWidget::setState(State state)
{
    m_state = std::move(state);
    qDeleteAll(m_chips);
    m_chips.clear();
    m_labels.clear();
    if (m_state.selected.contains(kDropdownAllItems) && m_state.showAllEntriesChipWhenAllSelected) {
        const QString label = Translate(m_state.allEntriesMessage.value_or(QStringLiteral("lblIncludeAllEntries")));
        m_chips.append(chip(kDropdownAllItems, label, nullptr));
        m_labels.append(label);
    } else {
        for (const WDropdownMenuEntry& entry : m_state.chipEntries) {
            const QString value = entry.valueText();
            if (m_state.selected.contains(value)) {
                const QString label = Translate(entry.label);
                m_chips.append(chip(value, label, &entry));
                m_labels.append(label);
            }
        }
    }
    for (QWidget* c : m_chips) {
        c->setParent(m_chipsBox);
        c->show();
    }
    setCursor(m_state.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    layoutChips();
    update();
}

void MultiSelectButtonWidget::layoutChips()
{
    // Chips wrap, 4 apart both ways, 5 above and below; the chevron keeps its room.
    const int available = std::max(40, width() - 12 - 24 - 8);
    int x = 0;
    int y = 5;
    int lineHeight = 0;
    for (QWidget* c : m_chips) {
        const QSize s = c->sizeHint();
        if (x > 0 && x + s.width() > available) {
            x = 0;
            y += lineHeight + 4;
            lineHeight = 0;
        }
        c->setGeometry(x, y, s.width(), s.height());
        x += s.width() + 4;
        lineHeight = std::max(lineHeight, s.height());
    }
    const int contentHeight = y + lineHeight + 5;
    const int minimum = m_state.dense ? 30 : 40;
    const int height = std::clamp(contentHeight, minimum, kMaxHeight);
    m_chipsBox->setGeometry(12, 0, available, std::max(height, contentHeight));
    if (this->height() != height) {
        setFixedHeight(height);
        emit sizeChanged();
    }
}

void MultiSelectButtonWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChips();
}

void MultiSelectButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintFieldBox(p, m_state.dense, m_state.fillColor, m_state.enabled);
}

// --- the menu ----------------------------------------------------------------

MultiSelectDropdownMenu::MultiSelectDropdownMenu(const WDropdown* dropdown, QWidget* parent)
    : DropdownMenuBase(dropdown, kMaxHeight, parent), m_debouncer(std::make_unique<Debouncer>(kFilterDebounceMs))
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_button = new MultiSelectButtonWidget(this);
    m_button->installEventFilter(this);
    l->addWidget(m_button);
    m_button->onRemove = [this](const QString& value) {
        report(removed(config().selectedValues, entries(), value));
    };
    connect(m_button, &MultiSelectButtonWidget::pressed, this, &MultiSelectDropdownMenu::tapField);
    // The menu follows the field when its chips wrap onto another line.
    connect(m_button, &MultiSelectButtonWidget::sizeChanged, this, [this] {
        if (m_panel && m_panel->isOpen()) {
            m_panel->place();
        }
    });
    filterEntries(std::nullopt);
    buildHeader();
    rebuild();
    measureField();
}

MultiSelectDropdownMenu::~MultiSelectDropdownMenu() = default;

QWidget* MultiSelectDropdownMenu::field() const
{
    return m_button;
}

void MultiSelectDropdownMenu::report(const QStringList& values)
{
    if (config().onMultiChanged) {
        config().onMultiChanged(values);
    }
}

void MultiSelectDropdownMenu::filterEntries(const std::optional<QString>& text)
{
    const bool search = m_dropdown->effectiveSearch();
    m_filtered = search && text && !text->isEmpty() ? WDropdown::filterEntries(entries(), *text) : entries();
}

void MultiSelectDropdownMenu::setSelectAll(bool ticked)
{
    // Every entry of the dropdown, not only those the filter shows.
    report(selectAll(ticked, entries()));
    rebuild();
}

void MultiSelectDropdownMenu::buildHeader()
{
    QList<QWidget*> header;
    const QString typed = m_search ? m_search->text() : QString();
    m_search = nullptr;
    m_selectAll = nullptr;
    if (m_dropdown->effectiveSearch()) {
        const WSemanticColors& c = ThemeScope::of(this).colors();
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("wdropdown_search"));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(4, 4, 4, 4);
        row->setSpacing(4);
        const bool all = config().selectedValues.contains(kDropdownAllItems);
        m_selectAll = new SelectAllBox(all, [this](bool ticked) { setSelectAll(ticked); }, box);
        row->addWidget(m_selectAll);
        auto* frame = new QWidget(box);
        frame->setObjectName(QStringLiteral("wdropdown_filter_frame"));
        auto* inner = new QHBoxLayout(frame);
        inner->setContentsMargins(6, 0, 0, 0);
        inner->addWidget(OverlayKit::glyphLabel(kSearchGlyph, 18, c.textSecondary, frame));
        m_search = new QLineEdit(frame);
        m_search->setText(typed);
        m_search->setPlaceholderText(Translate(QStringLiteral("lblFilter")));
        m_search->setFrame(false);
        m_search->installEventFilter(this);
        frame->setStyleSheet(QStringLiteral("#wdropdown_filter_frame { background: %1; border: 1px solid %2; "
                                            "border-radius: 4px; } #wdropdown_filter_frame:focus-within { border-color: %3; }"
                                            "QLineEdit { background: %1; color: %4; font-size: 14px; border: none; }")
                                 .arg(c.fillInput.name(QColor::HexArgb), c.borderDefault.name(QColor::HexArgb),
                                      c.borderSelected.name(QColor::HexArgb), c.textStrong.name(QColor::HexArgb)));
        connect(m_search, &QLineEdit::textEdited, this, [this](const QString& text) {
            QPointer<MultiSelectDropdownMenu> self(this);
            m_debouncer->run([self, text] {
                if (self) {
                    self->filterEntries(text);
                    self->rebuild();
                }
            });
        });
        inner->addWidget(m_search, 1);
        WIconButtonConfig clear;
        clear.glyph = kClearGlyph;
        clear.iconSize = 16;
        clear.onPressed = [this] {
            m_search->clear();
            m_debouncer->cancel();
            filterEntries(std::nullopt);
            rebuild();
        };
        inner->addWidget(new WIconButton(clear, frame));
        row->addWidget(frame, 1);
        header.append(box);
    }
    if (QWidget* chips = chipsRow()) {
        header.append(chips);
    }
    m_panel->setHeader(header);
}

DropdownRow* MultiSelectDropdownMenu::multiRow(const WDropdownMenuEntry& entry)
{
    const QString value = entry.valueText();
    if (value == kDropdownSeparator) {
        return buildEntryRow(entry, {}, true);
    }
    const QStringList& selected = config().selectedValues;
    const bool ticked = selected.contains(value) || selected.contains(kDropdownAllItems);
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(4);
    if (!value.isEmpty()) {
        auto* mark = new CheckMark(ticked, box);
        mark->setObjectName(QStringLiteral("wdropdown_check"));
        row->addWidget(mark);
    }
    row->addWidget(labelRow(entry, true), 1);
    QWidget* content = box;
    if (entry.tooltipContent || entry.tooltipMessage) {
        WTooltipConfig tip;
        tip.content = entry.tooltipContent;
        tip.message = entry.tooltipMessage;
        content = new WTooltip(box, tip);
    }
    std::function<void()> action;
    if (entry.enabled) {
        QPointer<MultiSelectDropdownMenu> self(this);
        action = [self, value] {
            if (!self) {
                return;
            }
            // The menu stays open while ticking.
            self->report(toggled(self->config().selectedValues, self->entries(), value));
            self->rebuild();
        };
    }
    auto* r = new DropdownRow(content, action);
    r->setObjectName(QStringLiteral("wdropdown_option_") + value);
    return r;
}

void MultiSelectDropdownMenu::rebuild()
{
    QList<DropdownRow*> rows;
    for (const WDropdownMenuEntry& entry : m_filtered) {
        rows.append(multiRow(entry));
    }
    if (rows.isEmpty()) {
        rows.append(noResultsRow());
    }
    m_panel->setRows(rows);
    const WDropdownConfig& cfg = config();
    if (m_selectAll) {
        static_cast<SelectAllBox*>(m_selectAll.data())->setTicked(cfg.selectedValues.contains(kDropdownAllItems));
    }
    MultiSelectButtonWidget::State state;
    state.selected = cfg.selectedValues;
    state.chipEntries = cfg.allEntries.value_or(entries());
    state.enabled = cfg.enabled;
    state.dense = cfg.dense;
    state.fillColor = cfg.fillColor;
    state.allEntriesMessage = cfg.allEntriesMessage;
    state.showAllEntriesChipWhenAllSelected = cfg.showAllEntriesChipWhenAllSelected;
    m_button->setState(state);
}

void MultiSelectDropdownMenu::tapField()
{
    if (!config().enabled) {
        return;
    }
    m_debouncer->cancel();
    filterEntries(std::nullopt);
    if (m_search) {
        m_search->clear();
    }
    rebuild();
    if (isMenuOpen()) {
        closeMenu();
    } else {
        openMenu();
    }
}

void MultiSelectDropdownMenu::configUpdated(const WDropdownConfig& old)
{
    const bool listsChanged =
        (old.entries.has_value() != config().entries.has_value()) ||
        (config().entries && old.entries && old.entries->constData() != config().entries->constData()) ||
        (old.allEntries.has_value() != config().allEntries.has_value()) ||
        (config().allEntries && old.allEntries && old.allEntries->constData() != config().allEntries->constData());
    if (listsChanged) {
        filterEntries(m_search ? std::optional<QString>(m_search->text()) : std::nullopt);
    }
    rebuild();
}
