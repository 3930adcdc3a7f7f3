#pragma once

#include "ui/controls/WDropdown.h"

#include <QPointer>
#include <QWidget>

class AnimationController;
class Debouncer;
#include "ui/controls/DropdownPanel.h"
class DropdownRow;
class QPainter;

// Paints a dropdown field's rounded box (square right corners for a split field) and,
// unless `chevronEnabled` is none, the chevron in the enabled or disabled text colour.
void paintDropdownFieldBox(QPainter& p, const QWidget* field, bool dense, const std::optional<QColor>& fill,
                           std::optional<bool> chevronEnabled, bool squareRightCorners = false);

// The clickable field of a dropdown: its rounded box with the chevron, and a press
// that ends the editing of other fields and reports a click released inside it.
class DropdownFieldWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void pressed();

protected:
    // The box with its chevron (paintDropdownFieldBox).
    void paintFieldBox(QPainter& p, bool dense, const std::optional<QColor>& fill, bool enabled,
                       bool squareRightCorners = false);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// What the four dropdown menus share: the follower menu, the opening animation
// that fades the rows in, the width matching and the open/close reports.
class DropdownMenuBase : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAnimationMs = 200;
    static constexpr int kMaxHeight = 250;

    DropdownMenuBase(const WDropdown* dropdown, int maxHeight, QWidget* parent);
    ~DropdownMenuBase() override;

    // The owning dropdown's new configuration.
    virtual void configUpdated(const WDropdownConfig& old) = 0;

    bool isMenuOpen() const;
    DropdownPanel* panel() const { return m_panel; }
    AnimationController* animation() const { return m_animation; }
    // The field the menu hangs under (its width is every row's width).
    virtual QWidget* field() const = 0;
    std::optional<int> storedWidth() const { return m_storedWidth; }
    // A press on a field ends the editing of any other field of its window.
    static void takeFocusFromOtherFields(QWidget* field);

protected:
    const WDropdownConfig& config() const;
    QList<WDropdownMenuEntry> entries() const;
    // Opened or closed by the control: animation and onMenuStateChange.
    void openMenu();
    void closeMenu();
    // The rows shared by the single and inline menus.
    DropdownRow* buildEntryRow(const WDropdownMenuEntry& entry, std::function<void()> action, bool elide);
    static QWidget* labelRow(const WDropdownMenuEntry& entry, bool elide, QWidget* parent = nullptr);
    DropdownRow* noResultsRow();
    QWidget* chipsRow();
    void measureField();
    bool eventFilter(QObject* watched, QEvent* event) override;

    const WDropdown* m_dropdown;
    QPointer<DropdownPanel> m_panel;
    AnimationController* m_animation;
    std::optional<int> m_storedWidth;
};
