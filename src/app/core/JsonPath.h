#pragma once

#include "core/Json.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A small JSONPath evaluator over ordered_json: the root "$", member names joined by
// ".", and "[*]" after a name for every element of the list under it
// ("$.Credentials.PasswordList[*].SafePassword"). That is all the field tables of the
// entry settings need; anything else is refused when the expression is parsed.
class JsonPath {
public:
    struct Segment {
        std::string name;   // the member name
        bool wildcard = false; // "[*]": every element of the list under the name
        bool operator==(const Segment&) const = default;
    };

    // Parses an expression. A leading "$" (alone or followed by ".") marks the root and
    // may be left out. Returns none for an empty member name, an unclosed or other
    // bracket than "[*]", or text after "[*]" that is not ".".
    static std::optional<JsonPath> parse(const QString& expression);

    // The expression as it was given.
    const QString& source() const { return m_source; }
    const std::vector<Segment>& segments() const { return m_segments; }

    // Every value the expression reaches, in document order. A step into a member
    // that is missing, or into something that is not an object (or, after "[*]", not
    // a list), reaches nothing.
    std::vector<const Json*> evaluate(const Json& root) const;
    // The same, for changing the values in place.
    std::vector<Json*> evaluateMutable(Json& root) const;

    bool operator==(const JsonPath& other) const { return m_source == other.m_source; }

private:
    template <class J>
    static void walk(J& node, const std::vector<Segment>& segments, size_t at, std::vector<J*>& out);

    QString m_source;
    std::vector<Segment> m_segments;
};
