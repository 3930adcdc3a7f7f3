#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace objectdb {

// Type codes of stored properties.
enum class PropertyType : int {
    Bool = 1,
    Long = 6,
    String = 9,
    Date = 10,          // milliseconds since the Unix epoch
    Relation = 11,      // id of the to-one target; 0 = no target
    StringVector = 30,
};

// Property flag bits.
namespace PropertyFlags {
constexpr int Id = 1;
constexpr int Indexed = 8;
constexpr int Unique = 32;
constexpr int IndexPartialSkipZero = 512;
constexpr int IndexHash = 2048;
constexpr int UniqueOnConflictReplace = 32768;
} // namespace PropertyFlags

struct IdUid {
    int id = 0;
    quint64 uid = 0;
    bool operator==(const IdUid&) const = default;
};

struct PropertyDef {
    int id = 0;
    quint64 uid = 0;
    QString name;
    PropertyType type = PropertyType::Long;
    int flags = 0;
    IdUid index;              // id 0 when the property has no index
    int targetEntityId = 0;   // for a Relation property

    bool isIndexed() const { return index.id != 0; }
    bool replacesOnConflict() const {
        return (flags & PropertyFlags::Unique) && (flags & PropertyFlags::UniqueOnConflictReplace);
    }
    bool isUnique() const { return flags & PropertyFlags::Unique; }
    // "auditId" -> "audit": the name of the to-one field a Relation property stores.
    QString toOneName() const;
};

// A standalone to-many relation, kept as (source id, target id) pairs.
struct RelationDef {
    IdUid id;
    QString name;
    int targetEntityId = 0;
};

// A to-many list computed from another entity's to-one links.
struct BacklinkDef {
    QString name;
    int sourceEntityId = 0;
    int sourcePropertyId = 0;
};

struct EntityDef {
    IdUid id;
    QString name;
    IdUid lastProperty;
    int flags = 0;
    QList<PropertyDef> properties;   // ascending property ids; property 1 is "id"
    QList<RelationDef> relations;
    QList<BacklinkDef> backlinks;

    // Position of a property in `properties`, or -1.
    int position(int propertyId) const {
        return propertyId >= 0 && propertyId < int(m_positions.size()) ? m_positions[propertyId] : -1;
    }
    const PropertyDef* property(int propertyId) const;
    const PropertyDef* property(const QString& name) const;
    const RelationDef* relation(const QString& name) const;
    const BacklinkDef* backlink(const QString& name) const;
    // Index of a to-many (relations first, then backlinks) by name, or -1.
    int toManyIndex(const QString& name) const;
    int toManyCount() const { return int(relations.size() + backlinks.size()); }

    // Builds the lookup tables; called by ModelDef::finalize.
    void finalize();

private:
    std::vector<int> m_positions;
};

struct ModelDef {
    QList<EntityDef> entities;   // ascending entity ids
    IdUid lastEntity;
    IdUid lastIndex;
    IdUid lastRelation;

    const EntityDef* entity(int entityId) const;
    const EntityDef* entity(const QString& name) const;
    // Builds the lookup tables; call once after filling the lists.
    void finalize();

private:
    std::vector<int> m_positions;
};

// A property named by entity and property id, for conditions and orderings.
class Condition;
struct Property {
    int entityId = 0;
    int propertyId = 0;
    PropertyType type = PropertyType::Long;

    Condition equals(const QString& value, bool caseSensitive = true) const;
    Condition equals(qint64 value) const;
    Condition equals(bool value) const;
    Condition notEquals(const QString& value, bool caseSensitive = true) const;
    Condition notEquals(qint64 value) const;
    Condition lessThan(qint64 value) const;
    Condition lessOrEqual(qint64 value) const;
    Condition greaterThan(qint64 value) const;
    Condition greaterOrEqual(qint64 value) const;
    Condition oneOf(const QStringList& values, bool caseSensitive = true) const;
    Condition isNull() const;
    Condition notNull() const;
    // For a Relation property: the source objects whose target matches `targetCondition`.
    Condition link(const Condition& targetCondition) const;
};

} // namespace objectdb
