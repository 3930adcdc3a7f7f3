#pragma once

#include <QString>

#include <optional>

// The delay choices for emptying the clipboard after a secret was copied. The
// preference "clipboardTimer" stores the index.
enum class ClipboardTimer { ThirtySeconds, OneMinute, TwoMinutes, ThreeMinutes, FourMinutes, FiveMinutes, Never };

class ClipboardTimerHelper {
public:
    // The stored index of an absent preference: clearing never happens.
    static constexpr int kAbsentIndex = 6;

    // The choice at a stored index. An index outside the table (a hand-edited
    // preference) gives the shortest delay: a secret then leaves the clipboard early
    // rather than stay on it.
    static ClipboardTimer fromIndex(qint64 index);
    static int indexOf(ClipboardTimer value);
    // The delay in milliseconds; none for Never.
    static std::optional<qint64> getDurationFromClipboardTimer(ClipboardTimer value);
    // The label key of the choice ("lblThirtySeconds" ... "lblNever").
    static QString labelKey(ClipboardTimer value);
    // A delay in seconds as a choice: exactly 60, 120, 180, 240 and 300 give OneMinute
    // to FiveMinutes, every other number ThirtySeconds.
    static ClipboardTimer fromSeconds(qint64 seconds);
};
