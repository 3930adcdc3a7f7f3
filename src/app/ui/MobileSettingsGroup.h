#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

// A card of settings rows with an optional caption above it; rows are parted
// by one-pixel lines indented 52, so the lines start under the row titles.
class MobileSettingsGroup : public QWidget {
    Q_OBJECT
public:
    MobileSettingsGroup(std::optional<QString> title, QList<QWidget*> children, QWidget* parent = nullptr);
    QWidget* caption() const { return m_caption; }
    QWidget* card() const { return m_card; }
    // The lines between rows, top to bottom.
    QList<QWidget*> dividers() const { return m_dividers; }

    static constexpr int kDividerIndent = 52;

private:
    QWidget* m_caption = nullptr;
    QWidget* m_card = nullptr;
    QList<QWidget*> m_dividers;
};
