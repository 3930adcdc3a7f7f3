#pragma once

#include "objectdb/Model.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace objectdb {

// A stored value; null is std::monostate. Dates and relation targets are qint64.
using Value = std::variant<std::monostate, bool, qint64, QString, QStringList>;

class Store;

// One object of an entity: its values by property, its to-one links and its to-many lists.
// Links hold their targets by shared pointer, so that one new object can be the target of
// several links of a graph and is stored once by the put of the graph.
class Object {
public:
    Object() = default;
    explicit Object(const EntityDef& entity);

    bool isValid() const { return m_entity != nullptr; }
    const EntityDef& entity() const { return *m_entity; }
    int entityId() const { return m_entity->id.id; }

    qint64 id() const;
    void setId(qint64 id);

    const Value& value(int propertyId) const;
    void setValue(int propertyId, Value value);
    bool isNull(int propertyId) const;
    void setNull(int propertyId) { setValue(propertyId, std::monostate{}); }

    // Typed reads: the plain forms give the type's default for null.
    QString string(int propertyId) const;
    std::optional<QString> optionalString(int propertyId) const;
    qint64 integer(int propertyId) const;
    std::optional<qint64> optionalInteger(int propertyId) const;
    bool boolean(int propertyId) const;
    std::optional<bool> optionalBoolean(int propertyId) const;
    QStringList strings(int propertyId) const;
    std::optional<qint64> dateMs(int propertyId) const;

    void setString(int propertyId, const std::optional<QString>& value);
    void setInteger(int propertyId, std::optional<qint64> value);
    void setBoolean(int propertyId, std::optional<bool> value);
    void setStrings(int propertyId, const std::optional<QStringList>& value);
    void setDateMs(int propertyId, std::optional<qint64> value);

    // The same accessors by property handle.
    QString string(const Property& p) const { return string(p.propertyId); }
    std::optional<QString> optionalString(const Property& p) const { return optionalString(p.propertyId); }
    qint64 integer(const Property& p) const { return integer(p.propertyId); }
    bool boolean(const Property& p) const { return boolean(p.propertyId); }
    std::optional<qint64> dateMs(const Property& p) const { return dateMs(p.propertyId); }

    // To-one links, by their Relation property.
    qint64 targetId(int relationPropertyId) const;
    void setTargetId(int relationPropertyId, qint64 targetId);
    // A target that is not stored yet (id 0) is stored by the put of this object.
    void setTarget(int relationPropertyId, std::shared_ptr<Object> target);
    // The target, loaded from the attached store on first access; null without a target.
    std::shared_ptr<Object> target(int relationPropertyId);

    // To-many lists (standalone relations and backlinks), by name. Loaded on first access;
    // additions and removals are applied by the next put of this object.
    QList<std::shared_ptr<Object>> related(const QString& name);
    void addRelated(const QString& name, std::shared_ptr<Object> target);
    void removeRelated(const QString& name, qint64 targetId);
    bool hasPendingChanges(const QString& name) const;

private:
    friend class Store;

    struct ToManyState {
        bool loaded = false;
        QList<std::shared_ptr<Object>> items;
        QList<std::shared_ptr<Object>> added;
        QList<qint64> removed;
    };

    int positionOf(int propertyId) const;
    ToManyState& toManyState(const QString& name, int* index);
    void attach(const std::shared_ptr<Store>& store) { m_store = store; }

    const EntityDef* m_entity = nullptr;
    std::vector<Value> m_values;
    std::vector<std::shared_ptr<Object>> m_targets;   // by property position
    std::vector<ToManyState> m_toMany;                // relations, then backlinks
    std::weak_ptr<Store> m_store;
};

} // namespace objectdb
