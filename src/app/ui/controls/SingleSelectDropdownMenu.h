#pragma once

#include "ui/controls/DropdownMenuBase.h"

#include <QPointer>

class AnimationController;
class Debouncer;
#include <QLineEdit>

// The field of a single-choice dropdown: the chosen entry's view, else the
// hint, with a chevron; it breathes while loading.
class SingleSelectButtonWidget : public DropdownFieldWidget {
    Q_OBJECT
public:
    static constexpr int kPulseMs = 800;
    static constexpr int kSettleMs = 400;
    static constexpr int kSwitchMs = 250;

    explicit SingleSelectButtonWidget(QWidget* parent);

    struct State {
        bool enabled = true;
        bool dense = false;
        bool loading = false;
        std::optional<QColor> fillColor;
        std::optional<QString> hint;
    };
    void setState(const State& state);
    // Takes the view over (none: the hint, else nothing).
    void setSelectedView(QWidget* view);
    QWidget* selectedView() const { return m_selected; }
    // "selected", "hint" or "empty".
    QString contentKey() const { return m_contentKey; }
    double opacity() const;
    bool hasSquareRightCorners() const;
    AnimationController* pulse() const { return m_pulse; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void render();
    void applyOpacity();
    State m_state;
    QWidget* m_content;
    QPointer<QWidget> m_selected;
    QPointer<QWidget> m_hintLabel;
    QString m_contentKey = QStringLiteral("empty");
    AnimationController* m_pulse;
    AnimationController* m_switch;
    bool m_settling = false;
    // The content's own fade when it changes (1 when settled).
    double m_switchOpacity = 1.0;
};

// The menu of the default dropdown: the field above, a menu with an optional
// filter field, optional filter chips and the entries; choosing tells onChanged.
class SingleSelectDropdownMenu : public DropdownMenuBase {
    Q_OBJECT
public:
    static constexpr int kFilterDebounceMs = 250;

    SingleSelectDropdownMenu(const WDropdown* dropdown, QWidget* parent);
    ~SingleSelectDropdownMenu() override;

    void configUpdated(const WDropdownConfig& old) override;
    QWidget* field() const override;
    SingleSelectButtonWidget* button() const { return m_button; }
    QLineEdit* searchField() const { return m_search; }
    QList<WDropdownMenuEntry> filteredEntries() const { return m_filtered; }
    // The field's tap.
    void tapField();

private:
    void filterEntries(const std::optional<QString>& text);
    void rebuild();
    QWidget* buildSearchField();
    void buildHeader();
    SingleSelectButtonWidget* m_button;
    QPointer<QLineEdit> m_search;
    QList<WDropdownMenuEntry> m_filtered;
    std::unique_ptr<Debouncer> m_debouncer;
    std::optional<QVariant> m_selectedValue;
};
