#include "objectdb/Query.h"

#include "objectdb/Store.h"

namespace objectdb {

namespace {

Condition make(Condition::Node node) { return Condition(std::make_shared<const Condition::Node>(std::move(node))); }

Condition compare(const Property& p, const char* op, Value value, bool caseSensitive = true) {
    Condition::Node n;
    n.kind = Condition::Node::Kind::Compare;
    n.property = p;
    n.op = QLatin1String(op);
    n.value = std::move(value);
    n.caseSensitive = caseSensitive;
    return make(std::move(n));
}

Condition combine(Condition::Node::Kind kind, const Condition& a, const Condition& b) {
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    Condition::Node n;
    n.kind = kind;
    n.children = {a, b};
    return make(std::move(n));
}

} // namespace

Condition Condition::operator&&(const Condition& other) const { return combine(Node::Kind::And, *this, other); }
Condition Condition::operator||(const Condition& other) const { return combine(Node::Kind::Or, *this, other); }

Condition Property::equals(const QString& value, bool caseSensitive) const { return compare(*this, "=", value, caseSensitive); }
Condition Property::equals(qint64 value) const { return compare(*this, "=", value); }
Condition Property::equals(bool value) const { return compare(*this, "=", value); }
Condition Property::notEquals(const QString& value, bool caseSensitive) const { return compare(*this, "<>", value, caseSensitive); }
Condition Property::notEquals(qint64 value) const { return compare(*this, "<>", value); }
Condition Property::lessThan(qint64 value) const { return compare(*this, "<", value); }
Condition Property::lessOrEqual(qint64 value) const { return compare(*this, "<=", value); }
Condition Property::greaterThan(qint64 value) const { return compare(*this, ">", value); }
Condition Property::greaterOrEqual(qint64 value) const { return compare(*this, ">=", value); }

Condition Property::oneOf(const QStringList& values, bool caseSensitive) const {
    Condition::Node n;
    n.kind = Condition::Node::Kind::OneOf;
    n.property = *this;
    n.values = values;
    n.caseSensitive = caseSensitive;
    return make(std::move(n));
}

Condition Property::isNull() const {
    Condition::Node n;
    n.kind = Condition::Node::Kind::IsNull;
    n.property = *this;
    return make(std::move(n));
}

Condition Property::notNull() const {
    Condition::Node n;
    n.kind = Condition::Node::Kind::NotNull;
    n.property = *this;
    return make(std::move(n));
}

Condition Property::link(const Condition& targetCondition) const {
    Condition::Node n;
    n.kind = Condition::Node::Kind::Link;
    n.property = *this;
    n.children = {targetCondition};
    return make(std::move(n));
}

Query& Query::order(const Property& property, int flags) {
    m_orders.append({property, flags});
    return *this;
}

Query& Query::limit(qint64 count) {
    m_limit = count;
    return *this;
}

Query& Query::offset(qint64 count) {
    m_offset = count;
    return *this;
}

QList<Object> Query::find() const { return m_store->queryObjects(*this); }

std::optional<Object> Query::findFirst() const {
    Query first = *this;
    first.m_limit = 1;
    QList<Object> found = m_store->queryObjects(first);
    if (found.isEmpty())
        return std::nullopt;
    return std::move(found.first());
}

QList<qint64> Query::findIds() const { return m_store->queryIds(*this); }

qint64 Query::count() const { return m_store->queryCount(*this); }

qint64 Query::remove() const {
    return m_store->runInTransaction(TxMode::Write, [&] {
        return m_store->removeIdsLocked(m_store->entity(m_entityId), m_store->queryIds(*this));
    });
}

} // namespace objectdb
