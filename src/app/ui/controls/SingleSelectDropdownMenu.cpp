#include "ui/controls/SingleSelectDropdownMenu.h"

#include "core/Debouncer.h"
#include "core/Translate.h"
#include "ui/GlyphIconEngine.h"
#include "ui/OverlayKit.h"
#include "ui/controls/AnimationController.h"
#include "ui/controls/Curves.h"
#include "ui/controls/DropdownPanel.h"
#include "ui/controls/WIconButton.h"
#include "ui/theme/ThemeScope.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
constexpr int kSearchGlyph = 60086;
constexpr int kClearGlyph = 59710;
} // namespace

// --- the field -------------------------------------------------------------

SingleSelectButtonWidget::SingleSelectButtonWidget(QWidget* parent)
    : DropdownFieldWidget(parent), m_pulse(new AnimationController(kPulseMs, this)), m_switch(new AnimationController(kSwitchMs, this))
{
    setObjectName(QStringLiteral("wdropdown_field"));
    setFocusPolicy(Qt::StrongFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 24, 0);
    m_content = new QWidget(this);
    m_content->setGraphicsEffect(new QGraphicsOpacityEffect(m_content));
    auto* inner = new QHBoxLayout(m_content);
    inner->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_content, 1);
    // The whole field breathes while loading, but through one effect only: the
    // box is painted at that opacity and the content's own effect carries it
    // times the content's fade. (An effect on the field around the content's
    // effect would paint the content with a second painter on the same device.)
    connect(m_pulse, &AnimationController::ticked, this, &SingleSelectButtonWidget::applyOpacity);
    connect(m_switch, &AnimationController::ticked, this, [this] {
        m_switchOpacity = Curves::easeOut(m_switch->value());
        applyOpacity();
    });
    render();
}

void SingleSelectButtonWidget::setState(const State& state)
{
    const bool wasLoading = m_state.loading;
    m_state = state;
    if (state.loading && !wasLoading) {
        m_settling = false;
        m_pulse->repeat(true);
    } else if (!state.loading && wasLoading) {
        // Back to full opacity over 400 ms.
        m_settling = true;
        m_pulse->animateTo(0.0, kSettleMs, [](double t) { return Curves::easeOut(t); });
    }
    render();
}

double SingleSelectButtonWidget::opacity() const
{
    const double v = m_pulse->value();
    // The settle runs the pulse value back to 0 on its own curve.
    const double eased = m_settling ? v : Curves::easeInOut(v);
    return 1.0 - 0.5 * eased;
}

void SingleSelectButtonWidget::applyOpacity()
{
    if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(m_content->graphicsEffect())) {
        e->setOpacity(std::clamp(opacity() * m_switchOpacity, 0.0, 1.0));
    }
    update();
}

bool SingleSelectButtonWidget::hasSquareRightCorners() const
{
    const WDropdownScope* scope = WDropdownScope::of(this);
    return scope != nullptr && scope->hasSplit();
}

void SingleSelectButtonWidget::setSelectedView(QWidget* view)
{
    if (view == m_selected) {
        return;
    }
    delete m_selected.data();
    m_selected = view;
    if (view != nullptr) {
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_content->layout()->addWidget(view);
    }
    render();
}

void SingleSelectButtonWidget::render()
{
    const WSemanticColors& c = ThemeScope::of(this).colors();
    QString key = QStringLiteral("empty");
    if (m_selected) {
        key = QStringLiteral("selected");
    } else if (m_state.hint) {
        key = QStringLiteral("hint");
    }
    if (m_state.hint && !m_hintLabel) {
        m_hintLabel = OverlayKit::label(QString(), c.textSecondary, 14, 400, m_content);
        m_hintLabel->setObjectName(QStringLiteral("wdropdown_hint"));
        m_content->layout()->addWidget(m_hintLabel);
    }
    if (m_hintLabel) {
        static_cast<QLabel*>(m_hintLabel.data())->setText(m_state.hint ? Translate(*m_state.hint) : QString());
        m_hintLabel->setVisible(key == QStringLiteral("hint"));
    }
    if (key != m_contentKey) {
        m_contentKey = key;
        // A change of content fades in over 250 ms.
        m_switch->forward(0.0);
    }
    setMinimumHeight(m_state.dense ? 30 : 40);
    setCursor(m_state.enabled && !m_state.loading ? Qt::PointingHandCursor : Qt::ArrowCursor);
    applyOpacity();
    update();
}

QSize SingleSelectButtonWidget::minimumSizeHint() const
{
    return {48, m_state.dense ? 30 : 40};
}

QSize SingleSelectButtonWidget::sizeHint() const
{
    const QSize content = m_content->sizeHint();
    return {std::max(120, content.width() + 24 + 12), std::max(m_state.dense ? 30 : 40, content.height() + 8)};
}

void SingleSelectButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setOpacity(opacity());
    paintFieldBox(p, m_state.dense, m_state.fillColor, m_state.enabled, hasSquareRightCorners());
}

// --- the menu ----------------------------------------------------------------

SingleSelectDropdownMenu::SingleSelectDropdownMenu(const WDropdown* dropdown, QWidget* parent)
    : DropdownMenuBase(dropdown, kMaxHeight, parent), m_debouncer(std::make_unique<Debouncer>(kFilterDebounceMs))
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_button = new SingleSelectButtonWidget(this);
    l->addWidget(m_button);
    m_button->installEventFilter(this);
    connect(m_button, &SingleSelectButtonWidget::pressed, this, &SingleSelectDropdownMenu::tapField);
    m_panel->onDismissed = [] {};
    filterEntries(std::nullopt);
    buildHeader();
    rebuild();
    measureField();
}

SingleSelectDropdownMenu::~SingleSelectDropdownMenu() = default;

QWidget* SingleSelectDropdownMenu::field() const
{
    return m_button;
}

void SingleSelectDropdownMenu::filterEntries(const std::optional<QString>& text)
{
    const bool search = m_dropdown->effectiveSearch();
    m_filtered = search && text && !text->isEmpty() ? WDropdown::filterEntries(entries(), *text) : entries();
}

QWidget* SingleSelectDropdownMenu::buildSearchField()
{
    const WSemanticColors& c = ThemeScope::of(this).colors();
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("wdropdown_search"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 4, 4, 4);
    row->setSpacing(4);
    row->addWidget(OverlayKit::glyphLabel(kSearchGlyph, 18, c.textSecondary, box));
    m_search = new QLineEdit(box);
    m_search->setPlaceholderText(Translate(QStringLiteral("lblFilter")));
    m_search->setFrame(false);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; font-size: 14px; "
                                           "border: none; border-bottom: 1px solid %3; }"
                                           "QLineEdit:focus { border-bottom: 2px solid %4; }")
                                .arg(c.fillInput.name(QColor::HexArgb), c.textStrong.name(QColor::HexArgb),
                                     c.borderDefault.name(QColor::HexArgb), c.borderSelected.name(QColor::HexArgb)));
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& text) {
        QPointer<SingleSelectDropdownMenu> self(this);
        m_debouncer->run([self, text] {
            if (self) {
                self->filterEntries(text);
                self->rebuild();
            }
        });
    });
    row->addWidget(m_search, 1);
    WIconButtonConfig clear;
    clear.glyph = kClearGlyph;
    clear.iconSize = 16;
    clear.onPressed = [this] {
        m_search->clear();
        m_debouncer->cancel();
        filterEntries(std::nullopt);
        rebuild();
    };
    row->addWidget(new WIconButton(clear, box));
    return box;
}

void SingleSelectDropdownMenu::buildHeader()
{
    QList<QWidget*> header;
    m_search = nullptr;
    if (m_dropdown->effectiveSearch()) {
        header.append(buildSearchField());
    }
    if (QWidget* chips = chipsRow()) {
        header.append(chips);
    }
    m_panel->setHeader(header);
}

void SingleSelectDropdownMenu::rebuild()
{
    const WDropdownConfig& cfg = config();
    QList<DropdownRow*> rows;
    bool selectedFound = false;
    for (const WDropdownMenuEntry& entry : m_filtered) {
        const WDropdownMenuEntry copy = entry;
        QPointer<SingleSelectDropdownMenu> self(this);
        rows.append(buildEntryRow(entry, [self, copy] {
            if (!self) {
                return;
            }
            if (self->config().onChanged) {
                self->config().onChanged(copy.value);
            }
            self->m_selectedValue = copy.value;
            self->m_button->setSelectedView(copy.selectedView ? copy.selectedView() : labelRow(copy, true));
            // The component's own closing: no report, no reverse animation.
            if (self->m_panel) {
                self->m_panel->closeQuietly();
            }
        }, true));
        // The row of the chosen value provides the field's view.
        if (cfg.value.isValid() && entry.value == cfg.value) {
            selectedFound = true;
            if (m_selectedValue != entry.value || m_button->selectedView() == nullptr) {
                m_selectedValue = entry.value;
                m_button->setSelectedView(entry.selectedView ? entry.selectedView() : labelRow(entry, true));
            }
        }
    }
    if (!selectedFound) {
        // While the filter hides the chosen entry the field keeps its view; a
        // value no entry has shows the hint.
        bool known = false;
        for (const WDropdownMenuEntry& entry : entries()) {
            known = known || (cfg.value.isValid() && entry.value == cfg.value);
        }
        if (!known && m_button->selectedView() != nullptr) {
            m_selectedValue.reset();
            m_button->setSelectedView(nullptr);
        }
    }
    if (rows.isEmpty()) {
        rows.append(noResultsRow());
    }
    m_panel->setRows(rows);
    SingleSelectButtonWidget::State state;
    state.enabled = cfg.enabled;
    state.dense = cfg.dense;
    state.loading = cfg.loading;
    state.fillColor = cfg.fillColor;
    state.hint = cfg.hint;
    m_button->setState(state);
}

void SingleSelectDropdownMenu::tapField()
{
    const WDropdownConfig& cfg = config();
    if (!cfg.enabled || cfg.loading) {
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
        m_button->setFocus(Qt::MouseFocusReason);
    }
}

void SingleSelectDropdownMenu::configUpdated(const WDropdownConfig& old)
{
    const bool entriesChanged = old.entries.has_value() != config().entries.has_value() ||
                                old.items.has_value() != config().items.has_value() ||
                                (config().entries && old.entries && old.entries->constData() != config().entries->constData()) ||
                                (config().items && old.items && old.items->constData() != config().items->constData());
    if (entriesChanged) {
        filterEntries(std::nullopt);
        buildHeader();
    }
    if (old.value != config().value) {
        m_button->setSelectedView(nullptr);
        m_selectedValue.reset();
    }
    rebuild();
}
