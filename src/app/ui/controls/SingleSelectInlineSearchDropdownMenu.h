#pragma once

#include "ui/controls/DropdownMenuBase.h"

class Debouncer;
class QLineEdit;

// The menu of the inline-search dropdown: the field itself is a text field;
// typing filters the menu, and choosing an entry writes its value into the
// caller's text (a combo box: the text may also hold a value no entry has).
class SingleSelectInlineSearchDropdownMenu : public DropdownMenuBase {
    Q_OBJECT
public:
    static constexpr int kFilterDebounceMs = 250;

    SingleSelectInlineSearchDropdownMenu(const WDropdown* dropdown, QWidget* parent);
    ~SingleSelectInlineSearchDropdownMenu() override;

    void configUpdated(const WDropdownConfig& old) override;
    QWidget* field() const override;
    QLineEdit* lineEdit() const { return m_edit; }
    QList<WDropdownMenuEntry> filteredEntries() const { return m_filtered; }
    // Closes an open menu; otherwise filters by the text and opens it.
    void triggerMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void filterEntries(const QString& text);
    void rebuild();
    void handleFocusChange(bool focused);
    QWidget* m_box;
    QLineEdit* m_edit;
    QList<WDropdownMenuEntry> m_filtered;
    std::unique_ptr<Debouncer> m_debouncer;
    bool m_openedByFocus = false;
};
