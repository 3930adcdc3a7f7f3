#pragma once

#include "core/Json.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// A text argument of a channel call, over its full length (zero characters kept,
// invalid UTF-8 as U+FFFD); empty when missing or not a string.
QString argumentText(const Json& map, const char* key);

// What one "autoType" call asks for, read from its argument map.
struct AutoTypeRequest {
    QString username;
    QString password;
    // The X window that must stay in front; 0 when none was given.
    std::uint64_t targetWindow = 0;
    // The string elements of "commands", in order.
    QStringList commands;
    // Wait after every token; 0 or below waits nothing.
    int pauseMs = 200;

    static AutoTypeRequest fromArguments(const Json& arguments);
    // "pause" read like strtol on a 32-bit integer: leading blanks and a sign, digits
    // up to the first other character; 200 when absent, not a string, without a
    // number at its start or out of range.
    static int pauseOf(const Json& arguments);
};

// The X keysym a key token presses; 0 for any other token. Compared exactly.
std::uint32_t autoTypeKeyForToken(const QString& token);

// Types a request into the window in front through XTest, on the calling thread
// with an X connection of its own (never call it on the UI thread: it sleeps 20 ms
// per character and the pauses). Before every character and key the target must
// still be in front; without a target the window in front at the start is the
// target. False when the target is not (or no longer) in front, the user keeps a
// modifier key held for more than a second, or typing cannot reach X at all.
bool autoTypeOnX11(const AutoTypeRequest& request);
