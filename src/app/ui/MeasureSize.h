#pragma once

#include <QObject>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

// Reports the size of a widget after its layout: the first size once laid out,
// then only when the size changes, each report after the event that changed it.
class MeasureSize : public QObject {
    Q_OBJECT
public:
    using OnChange = std::function<void(QSize)>;
    MeasureSize(QWidget* child, OnChange onChange);

    // A new callback; the remembered size stays.
    void setOnChange(OnChange onChange) { m_onChange = std::move(onChange); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();
    QWidget* m_child;
    OnChange m_onChange;
    std::optional<QSize> m_last;
    bool m_pending = false;
};
