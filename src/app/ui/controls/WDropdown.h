#pragma once

#include "models/DropdownValue.h"
#include "ui/controls/IconCacheEntry.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class TextEditingController;
class DropdownMenuBase;

// One choice of a dropdown. Views are given as builders: a choice is shown in
// its row, in the field and in a chip, each its own widget.
struct WDropdownMenuEntry {
    QVariant value;
    // A localisation key or a plain text; shown translated, matched by the filter.
    QString label;
    std::function<QWidget*()> labelWidget;
    std::function<QWidget*()> leadingIcon;
    bool enabled = true;
    std::optional<QString> tooltipMessage;
    std::function<QWidget*()> tooltipContent;
    // The object behind the choice.
    QVariant data;
    // What the field shows when this choice is selected; none: its label row.
    std::function<QWidget*()> selectedView;

    QString valueText() const { return value.toString(); }
};

inline const QString kDropdownSeparator = QStringLiteral("Separator");
inline const QString kDropdownTitle = QStringLiteral("DropdownTitle");
// In a multi-select's selected values: every entry is chosen.
inline const QString kDropdownAllItems = QStringLiteral("__ALL_ITEMS__");

// A divider row: a 1-pixel line indented 12 on both sides.
WDropdownMenuEntry WDropdownSeparator();

struct WDropdownConfig {
    // A localisation key or text; none hides the title row.
    std::optional<QString> label;
    std::optional<bool> isRequired;
    std::function<QWidget*()> icon;
    // Single choice: the chosen entry's value.
    QVariant value;
    // Multi-select: the chosen values.
    QStringList selectedValues;
    std::optional<QList<models::DropdownValue>> items;
    // Win over items.
    std::optional<QList<WDropdownMenuEntry>> entries;
    // Multi-select: every entry known for the chips, when entries is a subset.
    std::optional<QList<WDropdownMenuEntry>> allEntries;
    std::function<void(const QVariant&)> onChanged;
    std::function<void(const QStringList&)> onMultiChanged;
    std::function<QList<QWidget*>()> filterChips;
    bool searchEnabled = false;
    // Single choice: a localisation key; remote search: a ready text.
    std::optional<QString> hint;
    std::optional<QColor> fillColor;
    bool enabled = true;
    bool dense = false;
    std::optional<QMargins> contentPadding;
    std::optional<QString> allEntriesMessage;
    bool showAllEntriesChipWhenAllSelected = true;
    std::function<void(bool open)> onMenuStateChange;
    std::function<QWidget*()> trailingWidget;
    std::function<QWidget*()> splitWidget;
    bool loading = false;
    bool multiSelect = false;
    bool inlineSearch = false;
    bool remoteSearch = false;
    // Inline and remote search: the field's text, owned by the caller.
    TextEditingController* controller = nullptr;
    std::function<QCoro::Task<QList<IconCacheEntry>>(QString text)> search;
    std::function<void(const IconCacheEntry&)> onResult;
};

// Tells the field whether a split view stands flush to its right.
class WDropdownScope : public QObject {
    Q_OBJECT
public:
    explicit WDropdownScope(bool hasSplit, QObject* parent) : QObject(parent), m_hasSplit(hasSplit) {}
    bool hasSplit() const { return m_hasSplit; }
    void setHasSplit(bool hasSplit);
    // The scope of the dropdown that holds the widget; none outside a dropdown.
    static const WDropdownScope* of(const QWidget* widget);

signals:
    // Only when the flag changes.
    void changed();

private:
    bool m_hasSplit;
};

// The kit's labelled choice field: a title row above a field that opens a menu
// of one of four kinds (single choice, multi-select, inline search, remote search).
class WDropdown : public QWidget {
    Q_OBJECT
public:
    static WDropdownConfig multiSelect(std::function<void(const QStringList&)> onChanged, QStringList selectedValues,
                                       WDropdownConfig named = {});
    static WDropdownConfig inlineSearch(TextEditingController* controller, bool enabled, QList<WDropdownMenuEntry> entries);
    static WDropdownConfig remoteSearch(TextEditingController* controller, QString hint,
                                        std::function<void(const IconCacheEntry&)> onResult,
                                        std::function<QCoro::Task<QList<IconCacheEntry>>(QString)> search);

    explicit WDropdown(WDropdownConfig config, QWidget* parent = nullptr);
    ~WDropdown() override;

    const WDropdownConfig& config() const { return m_config; }
    // A new configuration (the caller's rebuild): the menu keeps its state.
    void setConfig(WDropdownConfig config);

    // The entries, else the items turned into entries.
    QList<WDropdownMenuEntry> effectiveEntries() const;
    // The search flag the single and multi menus get: only with 2 entries or more.
    bool effectiveSearch() const;
    QMargins effectiveContentPadding() const;
    DropdownMenuBase* menu() const { return m_menu; }
    WDropdownScope* scope() const { return m_scope; }

    // The filter rule: an empty text keeps everything; otherwise the lower-cased
    // text must occur in the lower-cased translation of the label or in the
    // lower-cased label itself (no accent folding).
    static bool matchesFilter(const WDropdownMenuEntry& entry, const QString& text);
    static QList<WDropdownMenuEntry> filterEntries(const QList<WDropdownMenuEntry>& entries, const QString& text);

private:
    void build();
    WDropdownConfig m_config;
    WDropdownScope* m_scope;
    DropdownMenuBase* m_menu = nullptr;
    QWidget* m_titleRow = nullptr;
};
