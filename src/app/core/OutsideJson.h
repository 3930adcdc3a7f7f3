#pragma once

#include "core/Json.h"
#include "core/JsonLimits.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

// The one reader for JSON text that comes from outside the program: server answers,
// token answers, configuration, policy and preference files, stored settings texts.
//
// It never throws for bad input and never repeats the input in its error: a library's
// parse message quotes the text it was reading, which may be a token. Text nested
// deeper than kMaxJsonDepth is refused while it is read, so every value it gives can be
// copied, printed, compared and walked recursively without exhausting the stack.
class OutsideJson {
public:
    enum class Failure { None, Malformed, TooDeep };

    struct Result {
        Json value; // null unless ok()
        Failure failure = Failure::None;
        // For a malformed text: how many bytes were read when it failed (1-based, so
        // the offending byte is at byte - 1). 0 otherwise.
        std::size_t byte = 0;

        bool ok() const { return failure == Failure::None; }
        // "malformed JSON" or "JSON nested deeper than 256 levels": never the text.
        QString errorText() const;
        // The value when ok(), otherwise nothing.
        std::optional<Json> take() &&;
    };

    static Result parse(std::string_view text);
    static Result parse(const QByteArray& bytes) { return parse(std::string_view(bytes.constData(), size_t(bytes.size()))); }
    static Result parse(const QString& text);

    // Shorthand for readers that only need the value.
    static std::optional<Json> tryParse(std::string_view text) { return parse(text).take(); }
    static std::optional<Json> tryParse(const QByteArray& bytes) { return parse(bytes).take(); }

    // A JSON number as a 64-bit integer: integers as they are (unsigned ones above the
    // range clamped), reals truncated toward zero and clamped to the range; NaN is 0.
    // Casting an out-of-range double to an integer is undefined, so this is the only
    // way the configuration readers turn numbers into integers.
    static qint64 toInt64Saturated(const Json& number);
    static qint64 toInt64Saturated(double value);
};
