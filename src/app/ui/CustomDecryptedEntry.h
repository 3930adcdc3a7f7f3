#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace models {
class DecryptedEntry;
class ResolvedDecryptedEntry;
class Vault;
} // namespace models

// One row of a tree or list of entries. Views are given as builders, since a row is
// drawn again whenever its list changes. Built with designated initialisers; it has no
// behaviour of its own.
struct CustomDecryptedEntry {
    using ViewBuilder = std::function<QWidget*(QWidget* parent)>;

    std::function<void()> onTap;
    std::shared_ptr<models::DecryptedEntry> entry;
    std::optional<bool> selected;
    // Shown at the row's end, always and on hover.
    std::optional<QList<ViewBuilder>> trailingWidgets;
    std::optional<QList<ViewBuilder>> hoverTrailingWidgets;
    // The row is a folder of the favourites.
    bool favoriteFolder = false;
    std::shared_ptr<models::Vault> vault;
    // Drawn in place of the entry's icon.
    ViewBuilder customIcon;
    bool enabled = true;
    // Why the row is disabled, shown to the user.
    std::optional<QString> disabledReason;
    std::shared_ptr<models::ResolvedDecryptedEntry> resolvedEntry;
};
