#pragma once

#include "ui/controls/DropdownMenuBase.h"

#include <QPointer>

class Debouncer;
#include <QLineEdit>

// The field of a multi-select dropdown: the chosen entries as removable chips
// that wrap, with a chevron at the right.
class MultiSelectButtonWidget : public DropdownFieldWidget {
    Q_OBJECT
public:
    static constexpr int kMaxHeight = 120;

    struct State {
        QStringList selected;
        QList<WDropdownMenuEntry> chipEntries;
        bool enabled = true;
        bool dense = false;
        std::optional<QColor> fillColor;
        std::optional<QString> allEntriesMessage;
        bool showAllEntriesChipWhenAllSelected = true;
    };
    explicit MultiSelectButtonWidget(QWidget* parent);
    void setState(State state);
    // The chips' labels, in order (for tests and accessibility).
    QStringList chipLabels() const;
    // Removes the chip of a value (what its delete button does).
    void removeChip(const QString& value);

    std::function<void(const QString& value)> onRemove;

signals:
    void sizeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* chip(const QString& value, const QString& label, const WDropdownMenuEntry* entry);
    void layoutChips();
    State m_state;
    QWidget* m_chipsBox;
    QList<QWidget*> m_chips;
    QStringList m_labels;
};

// The menu of a multi-select dropdown: rows with check boxes that stay open
// while ticking, a select-all box beside the filter field, and chips in the
// field. Choosing every entry is recorded with the "__ALL_ITEMS__" marker.
class MultiSelectDropdownMenu : public DropdownMenuBase {
    Q_OBJECT
public:
    static constexpr int kFilterDebounceMs = 250;

    MultiSelectDropdownMenu(const WDropdown* dropdown, QWidget* parent);
    ~MultiSelectDropdownMenu() override;

    void configUpdated(const WDropdownConfig& old) override;
    QWidget* field() const override;
    MultiSelectButtonWidget* button() const { return m_button; }
    QLineEdit* searchField() const { return m_search; }
    QList<WDropdownMenuEntry> filteredEntries() const { return m_filtered; }
    void tapField();

    // The new selections of the rules, from the current selection.
    static QStringList toggled(const QStringList& selected, const QList<WDropdownMenuEntry>& entries, const QString& value);
    static QStringList removed(const QStringList& selected, const QList<WDropdownMenuEntry>& entries, const QString& value);
    static QStringList selectAll(bool ticked, const QList<WDropdownMenuEntry>& entries);

    // The select-all box (exists with the search row only).
    QWidget* selectAllBox() const { return m_selectAll; }
    void setSelectAll(bool ticked);

private:
    void filterEntries(const std::optional<QString>& text);
    void rebuild();
    void buildHeader();
    DropdownRow* multiRow(const WDropdownMenuEntry& entry);
    void report(const QStringList& values);
    MultiSelectButtonWidget* m_button;
    QPointer<QLineEdit> m_search;
    QPointer<QWidget> m_selectAll;
    QList<WDropdownMenuEntry> m_filtered;
    std::unique_ptr<Debouncer> m_debouncer;
};
