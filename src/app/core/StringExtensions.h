#pragma once

#include <QString>

#include <optional>

class StringExtensions {
public:
    static bool isNotNullOrEmpty(const std::optional<QString>& text) { return text && !text->isEmpty(); }
    // The first character in upper case, the rest in lower case.
    static QString capitalize(const QString& text);
};

class StringInitialExt {
public:
    // The first user-perceived character in upper case: a whole grapheme cluster,
    // so an emoji with a modifier or a letter with combining marks stays whole.
    static QString safeInitial(const QString& text);
};
