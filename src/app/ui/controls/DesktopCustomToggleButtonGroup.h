#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

struct DesktopCustomToggleButtonGroupConfig {
    // Localisation keys of the segments, in order.
    QStringList labels;
    std::function<void(int index)> onSelected;
    int selectedIndex = 0;
};

// A framed row of equal-width labelled segments, one of them selected. The
// group keeps no selection of its own: the caller passes the new index back.
class DesktopCustomToggleButtonGroup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 40;
    static constexpr int kSegmentPadding = 12;

    explicit DesktopCustomToggleButtonGroup(DesktopCustomToggleButtonGroupConfig config, QWidget* parent = nullptr);
    void setConfig(DesktopCustomToggleButtonGroupConfig config);

    int segmentWidth() const;
    QRect segmentRect(int index) const;
    bool isSelected(int index) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont labelFont() const;
    DesktopCustomToggleButtonGroupConfig m_config;
};
