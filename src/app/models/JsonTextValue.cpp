#include "models/JsonTextValue.h"

#include "core/JsonLimits.h"

#include <algorithm>
#include <array>
#include <vector>

namespace models {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Texts up to this size are parsed by the thread's parser, which keeps its buffers;
// a larger one gets a parser that is freed with its document.
constexpr size_t kSharedParserLimit = 1 << 20;

struct ThreadParser {
    simdjson::dom::parser parser;
    bool ready = false;
    bool inUse = false;
};

thread_local ThreadParser threadParser;

bool prepare(simdjson::dom::parser& parser, size_t capacity)
{
    // simdjson counts the level of a scalar inside the deepest container, but not inside
    // an empty one, so its count is off by one either way near the limit. Texts that
    // reach the limit by its count are refused here and read by the shared outside-JSON
    // reader, which counts exactly; real texts never come near it.
    return parser.allocate(std::max<size_t>(capacity, simdjson::dom::MINIMAL_DOCUMENT_CAPACITY),
                           size_t(kMaxJsonDepth))
        == simdjson::SUCCESS;
}

Json numberOf(element e)
{
    switch (e.type()) {
    case element_type::INT64: {
        const int64_t v = JsonTextValue::as<int64_t>(e);
        return v < 0 ? Json(v) : Json(uint64_t(v));
    }
    case element_type::UINT64:
        return Json(JsonTextValue::as<uint64_t>(e));
    default:
        return Json(JsonTextValue::as<double>(e));
    }
}

Json build(element e)
{
    switch (e.type()) {
    case element_type::NULL_VALUE:
        return Json();
    case element_type::BOOL:
        return Json(JsonTextValue::as<bool>(e));
    case element_type::STRING: {
        const std::string_view s = JsonTextValue::as<std::string_view>(e);
        return Json(std::string(s));
    }
    case element_type::ARRAY: {
        Json out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        const auto array = JsonTextValue::as<simdjson::dom::array>(e);
        items.reserve(array.size());
        for (element item : array)
            items.push_back(build(item));
        return out;
    }
    case element_type::OBJECT: {
        Json out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        const auto object = JsonTextValue::as<simdjson::dom::object>(e);
        const size_t count = object.size();
        members.reserve(count);
        // A repeated key keeps its first place and takes the last value, as the Json
        // parser does. Texts seldom repeat a key: members are appended directly once the
        // keys are known to be distinct.
        bool distinct = true;
        if (count > 1 && count <= 32) {
            std::array<std::string_view, 32> keys;
            size_t n = 0;
            for (auto it = object.begin(); it != object.end() && distinct; ++it, ++n) {
                keys[n] = it.key();
                distinct = std::find(keys.begin(), keys.begin() + std::ptrdiff_t(n), keys[n]) == keys.begin() + std::ptrdiff_t(n);
            }
        } else if (count > 32) {
            std::vector<std::string_view> keys;
            keys.reserve(count);
            for (auto it = object.begin(); it != object.end(); ++it)
                keys.push_back(it.key());
            std::sort(keys.begin(), keys.end());
            distinct = std::adjacent_find(keys.begin(), keys.end()) == keys.end();
        }
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (distinct)
                members.Json::object_t::Container::emplace_back(std::string(it.key()), build(it.value()));
            else
                members[std::string(it.key())] = build(it.value());
        }
        return out;
    }
    default:
        return numberOf(e);
    }
}

} // namespace

JsonTextValue::Document::~Document()
{
    if (borrowed_)
        threadParser.inUse = false;
}

JsonTextValue::Status JsonTextValue::Document::parse(std::string_view text, JsonTextValue& root)
{
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (!parser_) {
        if (text.size() <= kSharedParserLimit && !threadParser.inUse) {
            if (!threadParser.ready)
                threadParser.ready = prepare(threadParser.parser, 0);
            if (threadParser.ready) {
                parser_ = &threadParser.parser;
                threadParser.inUse = borrowed_ = true;
            }
        }
        if (!parser_) {
            own_ = std::make_unique<simdjson::dom::parser>();
            if (!prepare(*own_, text.size()))
                return Status::Refused;
            parser_ = own_.get();
        }
    }
    simdjson::dom::element element;
    const simdjson::error_code error = parser_->parse(text.data(), text.size(), true).get(element);
    if (error == simdjson::SUCCESS) {
        root = JsonTextValue(element);
        return Status::Ok;
    }
    return Status::Refused;
}

const char* JsonTextValue::typeName() const
{
    switch (type()) {
    case element_type::STRING:
        return "a text";
    case element_type::BOOL:
        return "a boolean";
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE:
        return "a number";
    case element_type::ARRAY:
        return "an array";
    case element_type::OBJECT:
        return "an object";
    default:
        return "null";
    }
}

Json JsonTextValue::scalar() const
{
    switch (type()) {
    case element_type::NULL_VALUE:
        return Json();
    case element_type::BOOL:
        return Json(boolean());
    case element_type::STRING:
        return Json(std::string());
    case element_type::ARRAY:
        return Json::array();
    case element_type::OBJECT:
        return Json::object();
    default:
        return numberOf(e_);
    }
}

Json JsonTextValue::toJson() const
{
    return build(e_);
}

} // namespace models
