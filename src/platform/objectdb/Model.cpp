#include "objectdb/Model.h"

namespace objectdb {

QString PropertyDef::toOneName() const {
    if (type == PropertyType::Relation && name.endsWith(QLatin1String("Id")))
        return name.left(name.size() - 2);
    return name;
}

const PropertyDef* EntityDef::property(int propertyId) const {
    const int pos = position(propertyId);
    return pos < 0 ? nullptr : &properties[pos];
}

const PropertyDef* EntityDef::property(const QString& name) const {
    for (const PropertyDef& p : properties)
        if (p.name == name)
            return &p;
    return nullptr;
}

const RelationDef* EntityDef::relation(const QString& name) const {
    for (const RelationDef& r : relations)
        if (r.name == name)
            return &r;
    return nullptr;
}

const BacklinkDef* EntityDef::backlink(const QString& name) const {
    for (const BacklinkDef& b : backlinks)
        if (b.name == name)
            return &b;
    return nullptr;
}

int EntityDef::toManyIndex(const QString& name) const {
    for (int i = 0; i < relations.size(); ++i)
        if (relations[i].name == name)
            return i;
    for (int i = 0; i < backlinks.size(); ++i)
        if (backlinks[i].name == name)
            return int(relations.size()) + i;
    return -1;
}

void EntityDef::finalize() {
    int maxId = lastProperty.id;
    for (const PropertyDef& p : properties)
        maxId = std::max(maxId, p.id);
    m_positions.assign(size_t(maxId) + 1, -1);
    for (int i = 0; i < properties.size(); ++i)
        m_positions[size_t(properties[i].id)] = i;
}

const EntityDef* ModelDef::entity(int entityId) const {
    if (entityId < 0 || entityId >= int(m_positions.size()) || m_positions[entityId] < 0)
        return nullptr;
    return &entities[m_positions[entityId]];
}

const EntityDef* ModelDef::entity(const QString& name) const {
    for (const EntityDef& e : entities)
        if (e.name == name)
            return &e;
    return nullptr;
}

void ModelDef::finalize() {
    int maxId = lastEntity.id;
    for (EntityDef& e : entities) {
        e.finalize();
        maxId = std::max(maxId, e.id.id);
    }
    m_positions.assign(size_t(maxId) + 1, -1);
    for (int i = 0; i < entities.size(); ++i)
        m_positions[size_t(entities[i].id.id)] = i;
}

} // namespace objectdb
