#include "models/PasswordListItemVm.h"

#include "core/Clock.h"
#include "core/PreferenceStore.h"

namespace models {

CopiedMark::State::~State()
{
    if (timer)
        timer->cancel();
}

void CopiedMark::mark(std::function<void()> onCleared)
{
    state_->copied = true;
    if (state_->timer)
        state_->timer->cancel();
    std::weak_ptr<State> weak = state_;
    state_->timer = TimerFactory::instance().start(kDurationMs, [weak, onCleared = std::move(onCleared)] {
        const std::shared_ptr<State> state = weak.lock();
        if (!state)
            return;
        state->copied = false;
        if (onCleared)
            onCleared();
    });
}

double PasswordListHighlight::fontSizeFor(const QString& clearValue)
{
    // Characters as the user counts them, not UTF-16 units.
    return clearValue.toUcs4().size() < kLongValueLength ? 14 : 12;
}

std::optional<QList<HighlightRun>> PasswordListHighlight::build(const QString& clearValue,
                                                                std::optional<qint64> preference,
                                                                const HighlightContext& context)
{
    if (preference.value_or(0) == 0)
        return std::nullopt;
    return StringHelper::highlightSpecialCharactersSpans(clearValue, context, fontSizeFor(clearValue));
}

std::optional<QList<HighlightRun>> PasswordListHighlight::build(const QString& clearValue,
                                                                const HighlightContext& context)
{
    return build(clearValue, PreferenceStore::instance().getInt(QStringLiteral("highlightSpecialCharacters")),
                 context);
}

} // namespace models
