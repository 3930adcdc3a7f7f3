#include "stores/ClipboardTimer.h"

#include <array>

namespace {
struct Choice {
    ClipboardTimer value;
    const char* labelKey;
    qint64 seconds; // 0: none
};

constexpr std::array<Choice, 7> kChoices{{
    {ClipboardTimer::ThirtySeconds, "lblThirtySeconds", 30},
    {ClipboardTimer::OneMinute, "lblOneMinute", 60},
    {ClipboardTimer::TwoMinutes, "lblTwoMinutes", 120},
    {ClipboardTimer::ThreeMinutes, "lblThreeMinutes", 180},
    {ClipboardTimer::FourMinutes, "lblFourMinutes", 240},
    {ClipboardTimer::FiveMinutes, "lblFiveMinutes", 300},
    {ClipboardTimer::Never, "lblNever", 0},
}};

const Choice& choiceOf(ClipboardTimer value)
{
    return kChoices[static_cast<std::size_t>(value)];
}
} // namespace

ClipboardTimer ClipboardTimerHelper::fromIndex(qint64 index)
{
    if (index < 0 || index >= static_cast<qint64>(kChoices.size())) {
        return ClipboardTimer::ThirtySeconds;
    }
    return kChoices[static_cast<std::size_t>(index)].value;
}

int ClipboardTimerHelper::indexOf(ClipboardTimer value)
{
    return static_cast<int>(value);
}

std::optional<qint64> ClipboardTimerHelper::getDurationFromClipboardTimer(ClipboardTimer value)
{
    const qint64 seconds = choiceOf(value).seconds;
    if (seconds == 0) {
        return std::nullopt;
    }
    return seconds * 1000;
}

QString ClipboardTimerHelper::labelKey(ClipboardTimer value)
{
    return QString::fromLatin1(choiceOf(value).labelKey);
}

ClipboardTimer ClipboardTimerHelper::fromSeconds(qint64 seconds)
{
    for (const Choice& choice : kChoices) {
        if (choice.seconds != 0 && choice.seconds != 30 && choice.seconds == seconds) {
            return choice.value;
        }
    }
    return ClipboardTimer::ThirtySeconds;
}
