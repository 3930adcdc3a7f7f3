#include "ui/controls/SingleSelectInlineSearchDropdownMenu.h"

#include "core/Debouncer.h"
#include "ui/GlyphIconEngine.h"
#include "ui/controls/DropdownPanel.h"
#include "ui/controls/TextEditingController.h"
#include "ui/theme/ThemeScope.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// The box around the field, like the select button's, chevron included.
class InlineBox : public QWidget {
public:
    InlineBox(const WDropdown* dropdown, QWidget* parent) : QWidget(parent), m_dropdown(dropdown)
    {
        setObjectName(QStringLiteral("wdropdown_field"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const WDropdownConfig& cfg = m_dropdown->config();
        QPainter p(this);
        paintDropdownFieldBox(p, this, cfg.dense, cfg.fillColor, cfg.enabled);
    }

private:
    const WDropdown* m_dropdown;
};
} // namespace

SingleSelectInlineSearchDropdownMenu::SingleSelectInlineSearchDropdownMenu(const WDropdown* dropdown, QWidget* parent)
    : DropdownMenuBase(dropdown, kMaxHeight, parent), m_debouncer(std::make_unique<Debouncer>(kFilterDebounceMs))
{
    const WSemanticColors& c = ThemeScope::of(parent).colors();
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_box = new InlineBox(dropdown, this);
    m_box->installEventFilter(this);
    auto* inner = new QHBoxLayout(m_box);
    inner->setContentsMargins(12, 0, 32, 0);
    m_edit = new QLineEdit(m_box);
    m_edit->setObjectName(QStringLiteral("wdropdown_inline_edit"));
    m_edit->setFrame(false);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; font-size: 14px; color: %1; }"
                                         "QLineEdit:disabled { color: %2; }")
                              .arg(c.textStrong.name(QColor::HexArgb), c.textDisabled.name(QColor::HexArgb)));
    m_edit->installEventFilter(this);
    inner->addWidget(m_edit);
    l->addWidget(m_box);
    if (TextEditingController* controller = config().controller) {
        m_edit->setText(controller->text());
        connect(controller, &TextEditingController::changed, m_edit, [this](const QString& text) {
            if (m_edit->text() != text) {
                m_edit->setText(text);
            }
        });
    }
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (TextEditingController* controller = config().controller) {
            controller->setText(text);
        }
        QPointer<SingleSelectInlineSearchDropdownMenu> self(this);
        m_debouncer->run([self, text] {
            if (self) {
                self->filterEntries(text);
                self->rebuild();
            }
        });
    });
    filterEntries(QString());
    rebuild();
    measureField();
    configUpdated(config());
}

SingleSelectInlineSearchDropdownMenu::~SingleSelectInlineSearchDropdownMenu() = default;

QWidget* SingleSelectInlineSearchDropdownMenu::field() const
{
    return m_box;
}

void SingleSelectInlineSearchDropdownMenu::paintEvent(QPaintEvent*) {}

void SingleSelectInlineSearchDropdownMenu::filterEntries(const QString& text)
{
    // Here the filter always applies.
    m_filtered = WDropdown::filterEntries(entries(), text);
}

void SingleSelectInlineSearchDropdownMenu::rebuild()
{
    QList<DropdownRow*> rows;
    for (const WDropdownMenuEntry& entry : m_filtered) {
        const QString value = entry.valueText();
        QPointer<SingleSelectInlineSearchDropdownMenu> self(this);
        rows.append(buildEntryRow(entry, [self, value] {
            if (!self) {
                return;
            }
            // The user reads the text; onChanged is not told.
            if (TextEditingController* controller = self->config().controller) {
                controller->setText(value);
            }
            self->m_edit->setText(value);
            if (self->m_panel) {
                self->m_panel->closeQuietly();
            }
        }, false));
    }
    if (rows.isEmpty()) {
        rows.append(noResultsRow());
    }
    if (QWidget* chips = chipsRow()) {
        m_panel->setHeader({chips});
    }
    m_panel->setRows(rows);
}

void SingleSelectInlineSearchDropdownMenu::triggerMenu()
{
    if (isMenuOpen()) {
        closeMenu();
        return;
    }
    const TextEditingController* controller = config().controller;
    filterEntries(controller != nullptr ? controller->text() : QString());
    rebuild();
    openMenu();
}

void SingleSelectInlineSearchDropdownMenu::handleFocusChange(bool focused)
{
    if (focused && !isMenuOpen()) {
        m_openedByFocus = true;
        triggerMenu();
    }
}

bool SingleSelectInlineSearchDropdownMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool byMouse = reason == Qt::MouseFocusReason;
            // The window coming back to the front, or a popup closing, gives the
            // focus back; that is no request for the menu.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                handleFocusChange(true);
            }
            m_openedByFocus = m_openedByFocus && byMouse;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A tap that gave the field the focus has opened the menu already.
            if (m_openedByFocus) {
                m_openedByFocus = false;
            } else if (config().enabled) {
                triggerMenu();
            }
        }
    }
    if (watched == m_box && event->type() == QEvent::MouseButtonRelease && config().enabled) {
        m_edit->setFocus(Qt::MouseFocusReason);
        if (m_openedByFocus) {
            m_openedByFocus = false;
        } else {
            triggerMenu();
        }
    }
    return DropdownMenuBase::eventFilter(watched, event);
}

void SingleSelectInlineSearchDropdownMenu::configUpdated(const WDropdownConfig& old)
{
    Q_UNUSED(old);
    const WDropdownConfig& cfg = config();
    m_edit->setEnabled(cfg.enabled);
    m_box->setMinimumHeight(cfg.dense ? 30 : 40);
    m_box->setCursor(cfg.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_box->update();
    const bool entriesChanged = &old == &cfg || old.entries.has_value() != cfg.entries.has_value() ||
                                (cfg.entries && old.entries && cfg.entries->constData() != old.entries->constData());
    if (entriesChanged) {
        const TextEditingController* controller = cfg.controller;
        filterEntries(controller != nullptr ? controller->text() : QString());
        rebuild();
    }
}
