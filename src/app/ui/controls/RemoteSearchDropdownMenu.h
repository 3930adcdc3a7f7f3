#pragma once

#include "ui/controls/DropdownMenuBase.h"

class Debouncer;
class QLineEdit;

// The menu of the remote-search dropdown: typing runs the caller's search
// after a pause (from 3 characters), and the results open the menu. Only the
// latest search's answer is applied.
class RemoteSearchDropdownMenu : public DropdownMenuBase {
    Q_OBJECT
public:
    enum class MenuState { hint, loading, results };
    static constexpr int kSearchDebounceMs = 500;
    static constexpr int kMinimumLength = 3;
    static constexpr int kRemoteMaxHeight = 300;

    RemoteSearchDropdownMenu(const WDropdown* dropdown, QWidget* parent);
    ~RemoteSearchDropdownMenu() override;

    void configUpdated(const WDropdownConfig& old) override;
    QWidget* field() const override;
    QLineEdit* lineEdit() const { return m_edit; }
    MenuState menuState() const { return m_state; }
    QList<IconCacheEntry> results() const { return m_results; }

private:
    void onTextChanged(const QString& text);
    QCoro::Task<void> triggerSearch(QString text);
    void openRemoteMenu();
    void closeRemoteMenu();
    void buildMenuChildren();
    QWidget* m_box;
    QLineEdit* m_edit;
    MenuState m_state = MenuState::hint;
    QList<IconCacheEntry> m_results;
    std::unique_ptr<Debouncer> m_debouncer;
    int m_generation = 0;
};

QString toString(RemoteSearchDropdownMenu::MenuState state);
