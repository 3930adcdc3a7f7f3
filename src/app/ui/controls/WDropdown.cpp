#include "ui/controls/WDropdown.h"

#include "core/Translate.h"
#include "ui/OverlayKit.h"
#include "ui/controls/DropdownMenuBase.h"
#include "ui/controls/MultiSelectDropdownMenu.h"
#include "ui/controls/RemoteSearchDropdownMenu.h"
#include "ui/controls/SingleSelectDropdownMenu.h"
#include "ui/controls/SingleSelectInlineSearchDropdownMenu.h"
#include "ui/theme/ThemeScope.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

WDropdownMenuEntry WDropdownSeparator()
{
    WDropdownMenuEntry entry;
    entry.value = kDropdownSeparator;
    entry.enabled = false;
    entry.labelWidget = [] {
        auto* box = new QWidget;
        auto* l = new QHBoxLayout(box);
        l->setContentsMargins(12, 0, 12, 0);
        auto* line = new QFrame(box);
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background: %1;")
                                .arg(ThemeScope::of(nullptr).colors().borderDivider.name(QColor::HexArgb)));
        l->addWidget(line);
        return box;
    };
    return entry;
}

void WDropdownScope::setHasSplit(bool hasSplit)
{
    if (hasSplit != m_hasSplit) {
        m_hasSplit = hasSplit;
        emit changed();
    }
}

const WDropdownScope* WDropdownScope::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (const auto* dropdown = qobject_cast<const WDropdown*>(w)) {
            return dropdown->scope();
        }
    }
    return nullptr;
}

WDropdownConfig WDropdown::multiSelect(std::function<void(const QStringList&)> onChanged, QStringList selectedValues,
                                       WDropdownConfig named)
{
    named.multiSelect = true;
    named.onMultiChanged = std::move(onChanged);
    named.selectedValues = std::move(selectedValues);
    named.searchEnabled = true;
    named.dense = false;
    named.loading = false;
    return named;
}

WDropdownConfig WDropdown::inlineSearch(TextEditingController* controller, bool enabled, QList<WDropdownMenuEntry> entries)
{
    WDropdownConfig config;
    config.inlineSearch = true;
    config.controller = controller;
    config.enabled = enabled;
    config.entries = std::move(entries);
    config.label = QStringLiteral("lblVPNGroup");
    config.searchEnabled = false;
    config.contentPadding = QMargins(20, 5, 20, 5);
    return config;
}

WDropdownConfig WDropdown::remoteSearch(TextEditingController* controller, QString hint,
                                        std::function<void(const IconCacheEntry&)> onResult,
                                        std::function<QCoro::Task<QList<IconCacheEntry>>(QString)> search)
{
    WDropdownConfig config;
    config.remoteSearch = true;
    config.controller = controller;
    config.hint = std::move(hint);
    config.onResult = onResult;
    // The chosen value is the result itself, handed to the result action.
    config.onChanged = [onResult](const QVariant& value) {
        if (onResult && value.canConvert<IconCacheEntry>()) {
            onResult(value.value<IconCacheEntry>());
        }
    };
    config.search = std::move(search);
    config.searchEnabled = false;
    config.enabled = true;
    config.contentPadding = QMargins(0, 0, 0, 0);
    return config;
}

WDropdown::WDropdown(WDropdownConfig config, QWidget* parent)
    : QWidget(parent), m_config(std::move(config)), m_scope(new WDropdownScope(static_cast<bool>(m_config.splitWidget), this))
{
    // The control is a focus scope that can take the focus but is no stop of
    // keyboard traversal itself.
    setFocusPolicy(Qt::NoFocus);
    build();
}

WDropdown::~WDropdown() = default;

QList<WDropdownMenuEntry> WDropdown::effectiveEntries() const
{
    if (m_config.entries) {
        return *m_config.entries;
    }
    QList<WDropdownMenuEntry> out;
    if (m_config.items) {
        for (const models::DropdownValue& item : *m_config.items) {
            WDropdownMenuEntry entry;
            entry.value = item.value ? QVariant(*item.value) : QVariant();
            entry.label = item.label.value_or(QString());
            entry.enabled = item.enabled;
            if (item.payload.has_value()) {
                entry.data = QVariant::fromValue(item.payload);
            }
            out.append(entry);
        }
    }
    return out;
}

bool WDropdown::effectiveSearch() const
{
    return m_config.searchEnabled && effectiveEntries().size() >= 2;
}

QMargins WDropdown::effectiveContentPadding() const
{
    return m_config.contentPadding.value_or(QMargins(20, 5, 20, 5));
}

bool WDropdown::matchesFilter(const WDropdownMenuEntry& entry, const QString& text)
{
    if (text.isEmpty()) {
        return true;
    }
    const QString needle = text.toLower();
    return Translate(entry.label).toLower().contains(needle) || entry.label.toLower().contains(needle);
}

QList<WDropdownMenuEntry> WDropdown::filterEntries(const QList<WDropdownMenuEntry>& entries, const QString& text)
{
    QList<WDropdownMenuEntry> out;
    for (const WDropdownMenuEntry& entry : entries) {
        if (matchesFilter(entry, text)) {
            out.append(entry);
        }
    }
    return out;
}

void WDropdown::build()
{
    const WSemanticColors& c = ThemeScope::of(this).colors();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(effectiveContentPadding());
    column->setSpacing(4);
    if (m_config.label) {
        m_titleRow = new QWidget(this);
        m_titleRow->setObjectName(QStringLiteral("wdropdown_title"));
        auto* row = new QHBoxLayout(m_titleRow);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        row->addWidget(OverlayKit::label(Translate(*m_config.label), c.textPrimary, 13, 500, m_titleRow));
        if (m_config.isRequired.value_or(false)) {
            auto* marker = OverlayKit::label(QStringLiteral("*"), c.textDanger, 13, 500, m_titleRow);
            marker->setObjectName(QStringLiteral("wdropdown_required"));
            row->addWidget(marker);
        }
        if (m_config.icon) {
            row->addWidget(m_config.icon());
        }
        row->addStretch(1);
        column->addWidget(m_titleRow);
    }
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    if (m_config.remoteSearch) {
        m_menu = new RemoteSearchDropdownMenu(this, this);
    } else if (m_config.inlineSearch) {
        m_menu = new SingleSelectInlineSearchDropdownMenu(this, this);
    } else if (m_config.multiSelect) {
        m_menu = new MultiSelectDropdownMenu(this, this);
    } else {
        m_menu = new SingleSelectDropdownMenu(this, this);
    }
    body->addWidget(m_menu, 1);
    if (m_config.trailingWidget) {
        body->addSpacing(12);
        body->addWidget(m_config.trailingWidget());
    }
    if (m_config.splitWidget) {
        body->addWidget(m_config.splitWidget());
    }
    column->addLayout(body);
    setCursor(m_config.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void WDropdown::setConfig(WDropdownConfig config)
{
    const WDropdownConfig old = std::move(m_config);
    m_config = std::move(config);
    m_scope->setHasSplit(static_cast<bool>(m_config.splitWidget));
    setCursor(m_config.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_menu->configUpdated(old);
}
