#pragma once

#include "objectdb/Object.h"

#include <QList>

#include <memory>
#include <optional>

namespace objectdb {

class Store;

// A query condition: built from Property handles, combined with && and ||.
class Condition {
public:
    struct Node;

    Condition() = default;
    explicit Condition(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}

    bool isEmpty() const { return !m_node; }
    Condition operator&&(const Condition& other) const;
    Condition operator||(const Condition& other) const;

    const Node* node() const { return m_node.get(); }

private:
    std::shared_ptr<const Node> m_node;
};

struct Condition::Node {
    enum class Kind { Compare, IsNull, NotNull, OneOf, Link, And, Or };
    Kind kind = Kind::Compare;
    Property property;
    QString op;                 // "=", "<>", "<", "<=", ">", ">="
    Value value;
    QStringList values;
    bool caseSensitive = true;
    QList<Condition> children;  // And, Or, and the target condition of Link
};

namespace OrderFlags {
constexpr int Descending = 1;
constexpr int NullsLast = 2;
} // namespace OrderFlags

// A query over one box. Build it with Store::query, then find, count or remove.
class Query {
public:
    Query& order(const Property& property, int flags = 0);
    Query& limit(qint64 count);
    Query& offset(qint64 count);

    QList<Object> find() const;
    std::optional<Object> findFirst() const;
    QList<qint64> findIds() const;
    qint64 count() const;
    // Removes every matching object; returns how many went.
    qint64 remove() const;

private:
    friend class Store;
    Query(std::shared_ptr<Store> store, int entityId, Condition condition)
        : m_store(std::move(store)), m_entityId(entityId), m_condition(std::move(condition)) {}

    std::shared_ptr<Store> m_store;
    int m_entityId = 0;
    Condition m_condition;
    QList<QPair<Property, int>> m_orders;
    qint64 m_limit = -1;
    qint64 m_offset = 0;
};

} // namespace objectdb
