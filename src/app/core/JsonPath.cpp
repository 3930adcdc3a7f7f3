#include "core/JsonPath.h"

std::optional<JsonPath> JsonPath::parse(const QString& expression)
{
    JsonPath path;
    path.m_source = expression;
    QString rest = expression;
    if (rest == QLatin1String("$"))
        return path;
    if (rest.startsWith(QLatin1String("$.")))
        rest = rest.mid(2);
    if (rest.isEmpty())
        return std::nullopt;
    const QStringList parts = rest.split(QLatin1Char('.'));
    for (QString part : parts) {
        Segment segment;
        if (part.endsWith(QLatin1String("[*]"))) {
            segment.wildcard = true;
            part.chop(3);
        }
        if (part.isEmpty() || part.contains(QLatin1Char('[')) || part.contains(QLatin1Char(']')))
            return std::nullopt;
        segment.name = part.toStdString();
        path.m_segments.push_back(std::move(segment));
    }
    return path;
}

template <class J>
void JsonPath::walk(J& node, const std::vector<Segment>& segments, size_t at, std::vector<J*>& out)
{
    if (at == segments.size()) {
        out.push_back(&node);
        return;
    }
    if (!node.is_object())
        return;
    const Segment& segment = segments[at];
    auto it = node.find(segment.name);
    if (it == node.end())
        return;
    J& child = *it;
    if (!segment.wildcard) {
        walk(child, segments, at + 1, out);
        return;
    }
    if (!child.is_array())
        return;
    for (auto& element : child)
        walk(element, segments, at + 1, out);
}

std::vector<const Json*> JsonPath::evaluate(const Json& root) const
{
    std::vector<const Json*> out;
    walk(root, m_segments, 0, out);
    return out;
}

std::vector<Json*> JsonPath::evaluateMutable(Json& root) const
{
    std::vector<Json*> out;
    walk(root, m_segments, 0, out);
    return out;
}
