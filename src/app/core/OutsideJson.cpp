#include "core/OutsideJson.h"

#include "core/SecretMemory.h"

#include <cmath>
#include <limits>

namespace {

// Builds the value as the library's own reader does, and stops at the first container
// that would go deeper than the limit. The library's reader and value destruction are
// iterative, so neither the refused text nor a partly built value reaches deep recursion.
class LimitedDomReader {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

    explicit LimitedDomReader(Json& root) : m_dom(root, false) {}

    bool null() { return m_dom.null(); }
    bool boolean(bool v) { return m_dom.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return m_dom.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return m_dom.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return m_dom.number_float(v, s); }
    bool string(Json::string_t& v)
    {
        const bool ok = m_dom.string(v);
        // `v` is the reader's own buffer, and the text may be a secret: the value has
        // its copy now, so the buffer's is wiped.
        SecretMemory::wipe(v.data(), v.size());
        return ok;
    }
    bool binary(Json::binary_t& v) { return m_dom.binary(v); }
    bool key(Json::string_t& v) { return m_dom.key(v); }

    bool start_object(std::size_t n) { return enter() && m_dom.start_object(n); }
    bool start_array(std::size_t n) { return enter() && m_dom.start_array(n); }
    bool end_object()
    {
        --m_depth;
        return m_dom.end_object();
    }
    bool end_array()
    {
        --m_depth;
        return m_dom.end_array();
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& /*last token: input text*/, const Exception& /*e*/)
    {
        m_malformedAt = position == 0 ? 1 : position;
        return false;
    }

    bool tooDeep() const { return m_tooDeep; }
    std::size_t malformedAt() const { return m_malformedAt; }

private:
    bool enter()
    {
        if (++m_depth > kMaxJsonDepth) {
            m_tooDeep = true;
            return false;
        }
        return true;
    }

    Dom m_dom;
    int m_depth = 0;
    bool m_tooDeep = false;
    std::size_t m_malformedAt = 0;
};

} // namespace

QString OutsideJson::Result::errorText() const
{
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::TooDeep:
        return QStringLiteral("JSON nested deeper than %1 levels").arg(kMaxJsonDepth);
    case Failure::Malformed:
        break;
    }
    return QStringLiteral("malformed JSON");
}

std::optional<Json> OutsideJson::Result::take() &&
{
    if (!ok()) {
        return std::nullopt;
    }
    return std::move(value);
}

OutsideJson::Result OutsideJson::parse(std::string_view text)
{
    Result result;
    try {
        LimitedDomReader reader(result.value);
        const bool complete = Json::sax_parse(text.begin(), text.end(), &reader);
        if (!complete) {
            result.failure = reader.tooDeep() ? Failure::TooDeep : Failure::Malformed;
            result.byte = reader.tooDeep() ? 0 : reader.malformedAt();
        }
    } catch (const Json::exception&) {
        // Only the size checks of the builder throw; their text is not passed on either.
        result.failure = Failure::Malformed;
    }
    if (!result.ok()) {
        result.value = Json();
    }
    return result;
}

OutsideJson::Result OutsideJson::parse(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return parse(utf8);
}

qint64 OutsideJson::toInt64Saturated(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    const double d = std::trunc(value);
    // 2^63 is exact as a double; everything at or beyond it does not fit.
    if (d >= 9223372036854775808.0) {
        return std::numeric_limits<qint64>::max();
    }
    if (d <= -9223372036854775808.0) {
        return std::numeric_limits<qint64>::min();
    }
    return qint64(d);
}

qint64 OutsideJson::toInt64Saturated(const Json& number)
{
    if (number.is_number_integer() && !number.is_number_unsigned()) {
        return number.get<qint64>();
    }
    if (number.is_number_unsigned()) {
        const auto u = number.get<quint64>();
        return u > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(u);
    }
    if (number.is_number_float()) {
        return toInt64Saturated(number.get<double>());
    }
    return 0;
}
