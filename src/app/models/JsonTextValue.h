#pragma once

#include "core/Json.h"

#include <simdjson.h>

#include <memory>
#include <string_view>

namespace models {

// A value of a JSON text parsed straight from its bytes, asked the few questions the
// record reader asks of a value (JsonTreeValue asks the same of a Json tree). No tree
// of Json is built: texts and numbers are read from the parsed document, and only the
// values a record keeps as JSON ("Any", raw lists and raw records) become Json.
//
// The values point into their Document, so the reader copies what it keeps.
class JsonTextValue {
public:
    // Later duplicates of a key replace earlier ones, as when the text is parsed into Json.
    static constexpr bool kLaterMemberWins = true;

    JsonTextValue() = default;
    explicit JsonTextValue(simdjson::dom::element e) : e_(e) {}

    enum class Status {
        Ok,
        Refused, // not JSON, nested near kMaxJsonDepth, or a form this parser does not take
                 // (see Document::parse)
    };

    // One parsed text; its values live as long as it does. It borrows the calling
    // thread's parser (whose buffers are kept for the next text) and takes a parser of
    // its own for a very large text or while the thread's parser is borrowed.
    class Document {
    public:
        Document() = default;
        Document(const Document&) = delete;
        Document& operator=(const Document&) = delete;
        ~Document();

        // Parses `text`; a leading UTF-8 byte order mark is skipped, as the Json parser
        // does. Refused covers every text that is not JSON and also integers beyond 64
        // bits, which the Json parser reads as reals: the caller reads a refused text
        // again with the Json parser.
        Status parse(std::string_view text, JsonTextValue& root);

    private:
        simdjson::dom::parser* parser_ = nullptr;
        std::unique_ptr<simdjson::dom::parser> own_;
        bool borrowed_ = false;
    };

    bool is_null() const { return type() == simdjson::dom::element_type::NULL_VALUE; }
    bool is_string() const { return type() == simdjson::dom::element_type::STRING; }
    bool is_boolean() const { return type() == simdjson::dom::element_type::BOOL; }
    bool is_number() const
    {
        const auto t = type();
        return t == simdjson::dom::element_type::INT64 || t == simdjson::dom::element_type::UINT64
            || t == simdjson::dom::element_type::DOUBLE;
    }
    bool is_array() const { return type() == simdjson::dom::element_type::ARRAY; }
    bool is_object() const { return type() == simdjson::dom::element_type::OBJECT; }
    const char* typeName() const;

    // The text of a string (UTF-8, escapes resolved).
    std::string_view text() const { return as<std::string_view>(e_); }
    bool boolean() const { return as<bool>(e_); }
    // A scalar as the Json value the Json parser makes of it (a non-negative integer is
    // unsigned, a negative one signed, any other number a real). Arrays, objects and
    // strings give an empty value of their type.
    Json scalar() const;
    // The whole value as Json, with the key order and duplicate handling of the Json
    // parser. The depth is bounded by the parse.
    Json toJson() const;

    size_t size() const { return as<simdjson::dom::array>(e_).size(); }
    template <class Fn>
    void forEachElement(Fn&& fn) const
    {
        for (simdjson::dom::element item : as<simdjson::dom::array>(e_))
            fn(JsonTextValue(item));
    }
    // fn(std::string_view key, JsonTextValue value), in text order (duplicates included).
    template <class Fn>
    void forEachMember(Fn&& fn) const
    {
        const simdjson::dom::object object = as<simdjson::dom::object>(e_);
        for (auto it = object.begin(); it != object.end(); ++it)
            fn(it.key(), JsonTextValue(it.value()));
    }

    // An element's value as T, whose type the caller has checked.
    template <class T>
    static T as(simdjson::dom::element e)
    {
        T out{};
        [[maybe_unused]] const simdjson::error_code error = e.get(out);
        return out;
    }

private:
    simdjson::dom::element_type type() const { return e_.type(); }

    simdjson::dom::element e_;
};

} // namespace models
