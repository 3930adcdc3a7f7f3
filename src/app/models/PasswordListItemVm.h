#pragma once

#include "core/StringHelper.h"
#include "models/credentials/PasswordListItem.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TimerHandle;

namespace models {

// One item of a password-list entry in the cloud edit forms and the narrow-layout lists:
// the item and its stored protected password. A new item starts with an empty item.
class PasswordListItemVm {
public:
    PasswordListItemVm() = default;
    PasswordListItemVm(PasswordListItem item, std::optional<QString> safePassword)
        : item(std::move(item)), safePassword(std::move(safePassword))
    {
    }

    PasswordListItem item;
    std::optional<QString> safePassword;
};

// The mark a desktop list shows for one second after a value was copied. Copies of a
// view record share their mark; the last one to go cancels its timer.
class CopiedMark {
public:
    static constexpr qint64 kDurationMs = 1000;

    bool isSet() const { return state_->copied; }
    // Sets the mark and (re)starts its one-second timer; `onCleared` runs when the mark
    // goes, so the list can draw the row again.
    void mark(std::function<void()> onCleared = {});

private:
    struct State {
        bool copied = false;
        std::shared_ptr<TimerHandle> timer;
        ~State();
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The clear value of a desktop list item with its special characters highlighted: 14
// points below 33 characters, 12 from there on; none while the preference
// "highlightSpecialCharacters" holds 0 or nothing.
struct PasswordListHighlight {
    static constexpr int kLongValueLength = 33;

    static double fontSizeFor(const QString& clearValue);
    static std::optional<QList<HighlightRun>> build(const QString& clearValue, std::optional<qint64> preference,
                                                    const HighlightContext& context);
    // The same with the preference as stored.
    static std::optional<QList<HighlightRun>> build(const QString& clearValue, const HighlightContext& context);
};

namespace cloud {

// One item of a password-list entry in the desktop overview of a cloud entry.
class PasswordListItemVm {
public:
    PasswordListItemVm() = default;
    PasswordListItemVm(PasswordListItem item, std::optional<QString> safePassword)
        : item(std::move(item)), safePassword(std::move(safePassword))
    {
    }

    bool isVisible = false;
    // True once the value was decrypted.
    bool isResolved = false;
    PasswordListItem item;
    std::optional<QString> safePassword;
    std::optional<QList<HighlightRun>> highlightedValue;

    bool isCopied() const { return copied_.isSet(); }
    void markCopied(std::function<void()> onCleared = {}) { copied_.mark(std::move(onCleared)); }
    void toggleVisible() { isVisible = !isVisible; }

private:
    CopiedMark copied_;
};

} // namespace cloud

namespace server {

// One item of a password-list entry in the desktop overview of a server entry.
class PasswordListItemVm {
public:
    PasswordListItemVm() = default;
    PasswordListItemVm(PasswordListItem item, std::optional<QString> safePassword)
        : item(std::move(item)), safePassword(std::move(safePassword))
    {
    }

    bool isVisible = false;
    PasswordListItem item;
    std::optional<QString> safePassword;
    std::optional<QList<HighlightRun>> highlightedValue;

    bool isCopied() const { return copied_.isSet(); }
    void markCopied(std::function<void()> onCleared = {}) { copied_.mark(std::move(onCleared)); }
    void toggleVisible() { isVisible = !isVisible; }

private:
    CopiedMark copied_;
};

} // namespace server

} // namespace models
