#pragma once

#include "models/enums/StartDirectly.h"

#include <QIcon>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QFrame;
class QRadioButton;

// The programs a data source's connection entries can always be launched with.
using StartDirectly = models::StartDirectly;

// How a data source's connection entries are launched: ask every time, or always
// directly with one program. Each choice is one row; selecting a row stores it
// through the settings controller's setter for this data source.
class OpenConnectionControl : public QWidget {
    Q_OBJECT
public:
    // Stores the choice: launch directly = a program was given, with that program.
    using Store = std::function<void(bool launchDirectly, std::optional<StartDirectly> program)>;

    OpenConnectionControl(std::optional<StartDirectly> current, Store store, QWidget* parent = nullptr);

    // Adds one row; `value` absent is the ask-every-time row.
    QFrame* option(const QIcon& icon, const QString& title, const QString& description,
                   std::optional<StartDirectly> value);
    std::optional<StartDirectly> current() const { return current_; }
    // Whether the row of `value` is the selected (and highlighted) one.
    bool isHighlighted(std::optional<StartDirectly> value) const;

private:
    struct Row {
        std::optional<StartDirectly> value;
        QFrame* frame;
        QRadioButton* radio;
    };
    void select(std::optional<StartDirectly> value);
    void render();

    std::optional<StartDirectly> current_;
    Store store_;
    QList<Row> rows_;
};
