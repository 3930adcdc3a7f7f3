#include "objectdb/Object.h"

#include "objectdb/Errors.h"
#include "objectdb/Store.h"

namespace objectdb {

Object::Object(const EntityDef& entity)
    : m_entity(&entity),
      m_values(size_t(entity.properties.size())),
      m_targets(size_t(entity.properties.size())),
      m_toMany(size_t(entity.toManyCount())) {
    m_values[0] = qint64(0);
}

int Object::positionOf(int propertyId) const {
    if (!m_entity)
        throw IllegalStateException(QStringLiteral("Object has no entity"));
    const int pos = m_entity->position(propertyId);
    if (pos < 0)
        throw IllegalStateException(QStringLiteral("Entity %1 has no property %2").arg(m_entity->name).arg(propertyId));
    return pos;
}

qint64 Object::id() const {
    if (!m_entity)
        return 0;
    const auto* v = std::get_if<qint64>(&m_values[0]);
    return v ? *v : 0;
}

void Object::setId(qint64 id) { m_values[0] = id; }

const Value& Object::value(int propertyId) const {
    return m_values[size_t(positionOf(propertyId))];
}

void Object::setValue(int propertyId, Value value) {
    const int pos = positionOf(propertyId);
    if (m_entity->properties[pos].type == PropertyType::Relation)
        m_targets[size_t(pos)].reset();
    m_values[size_t(pos)] = std::move(value);
}

bool Object::isNull(int propertyId) const {
    return std::holds_alternative<std::monostate>(value(propertyId));
}

QString Object::string(int propertyId) const {
    const auto* v = std::get_if<QString>(&value(propertyId));
    return v ? *v : QString(QLatin1String(""));
}

std::optional<QString> Object::optionalString(int propertyId) const {
    const auto* v = std::get_if<QString>(&value(propertyId));
    return v ? std::optional<QString>(*v) : std::nullopt;
}

qint64 Object::integer(int propertyId) const { return optionalInteger(propertyId).value_or(0); }

std::optional<qint64> Object::optionalInteger(int propertyId) const {
    const Value& v = value(propertyId);
    if (const auto* i = std::get_if<qint64>(&v))
        return *i;
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? 1 : 0;
    return std::nullopt;
}

bool Object::boolean(int propertyId) const { return optionalBoolean(propertyId).value_or(false); }

std::optional<bool> Object::optionalBoolean(int propertyId) const {
    const Value& v = value(propertyId);
    if (const auto* b = std::get_if<bool>(&v))
        return *b;
    if (const auto* i = std::get_if<qint64>(&v))
        return *i != 0;
    return std::nullopt;
}

QStringList Object::strings(int propertyId) const {
    const auto* v = std::get_if<QStringList>(&value(propertyId));
    return v ? *v : QStringList();
}

std::optional<qint64> Object::dateMs(int propertyId) const { return optionalInteger(propertyId); }

void Object::setString(int propertyId, const std::optional<QString>& value) {
    setValue(propertyId, value ? Value(*value) : Value());
}

void Object::setInteger(int propertyId, std::optional<qint64> value) {
    setValue(propertyId, value ? Value(*value) : Value());
}

void Object::setBoolean(int propertyId, std::optional<bool> value) {
    setValue(propertyId, value ? Value(*value) : Value());
}

void Object::setStrings(int propertyId, const std::optional<QStringList>& value) {
    setValue(propertyId, value ? Value(*value) : Value());
}

void Object::setDateMs(int propertyId, std::optional<qint64> value) {
    setValue(propertyId, value ? Value(*value) : Value());
}

qint64 Object::targetId(int relationPropertyId) const {
    const int pos = positionOf(relationPropertyId);
    if (const auto& target = m_targets[size_t(pos)]; target && target->id() != 0)
        return target->id();
    const auto* v = std::get_if<qint64>(&m_values[size_t(pos)]);
    return v ? *v : 0;
}

void Object::setTargetId(int relationPropertyId, qint64 targetId) {
    const int pos = positionOf(relationPropertyId);
    m_targets[size_t(pos)].reset();
    m_values[size_t(pos)] = targetId;
}

void Object::setTarget(int relationPropertyId, std::shared_ptr<Object> target) {
    const int pos = positionOf(relationPropertyId);
    const PropertyDef& p = m_entity->properties[pos];
    if (p.type != PropertyType::Relation)
        throw IllegalStateException(QStringLiteral("%1.%2 is not a relation").arg(m_entity->name, p.name));
    if (target && target->entityId() != p.targetEntityId)
        throw IllegalStateException(QStringLiteral("%1.%2 cannot link to %3")
                                        .arg(m_entity->name, p.name, target->entity().name));
    m_values[size_t(pos)] = target ? target->id() : qint64(0);
    m_targets[size_t(pos)] = std::move(target);
}

std::shared_ptr<Object> Object::target(int relationPropertyId) {
    const int pos = positionOf(relationPropertyId);
    if (m_targets[size_t(pos)])
        return m_targets[size_t(pos)];
    const qint64 id = targetId(relationPropertyId);
    if (id == 0)
        return nullptr;
    auto store = m_store.lock();
    if (!store)
        return nullptr;
    auto loaded = store->loadTarget(m_entity->properties[pos].targetEntityId, id);
    m_targets[size_t(pos)] = loaded;
    return loaded;
}

Object::ToManyState& Object::toManyState(const QString& name, int* index) {
    const int i = m_entity ? m_entity->toManyIndex(name) : -1;
    if (i < 0)
        throw IllegalStateException(QStringLiteral("Entity %1 has no to-many %2")
                                        .arg(m_entity ? m_entity->name : QString(), name));
    if (index)
        *index = i;
    return m_toMany[size_t(i)];
}

QList<std::shared_ptr<Object>> Object::related(const QString& name) {
    int index = 0;
    ToManyState& state = toManyState(name, &index);
    if (!state.loaded) {
        state.items.clear();
        if (id() != 0) {
            if (auto store = m_store.lock()) {
                for (Object& o : store->loadRelated(*this, index))
                    state.items.append(std::make_shared<Object>(std::move(o)));
            }
        }
        state.loaded = true;
    }
    QList<std::shared_ptr<Object>> result;
    for (const auto& item : state.items)
        if (!state.removed.contains(item->id()) || item->id() == 0)
            result.append(item);
    for (const auto& item : state.added)
        if (!result.contains(item))
            result.append(item);
    return result;
}

void Object::addRelated(const QString& name, std::shared_ptr<Object> target) {
    if (!target)
        return;
    int index = 0;
    ToManyState& state = toManyState(name, &index);
    const int targetEntity = index < m_entity->relations.size()
                                 ? m_entity->relations[index].targetEntityId
                                 : m_entity->backlinks[index - int(m_entity->relations.size())].sourceEntityId;
    if (target->entityId() != targetEntity)
        throw IllegalStateException(QStringLiteral("%1.%2 cannot hold %3").arg(m_entity->name, name, target->entity().name));
    if (target->id() != 0)
        state.removed.removeAll(target->id());
    if (!state.added.contains(target))
        state.added.append(std::move(target));
}

void Object::removeRelated(const QString& name, qint64 targetId) {
    ToManyState& state = toManyState(name, nullptr);
    for (int i = state.added.size() - 1; i >= 0; --i)
        if (state.added[i]->id() == targetId && targetId != 0)
            state.added.removeAt(i);
    if (targetId != 0 && !state.removed.contains(targetId))
        state.removed.append(targetId);
}

bool Object::hasPendingChanges(const QString& name) const {
    const int i = m_entity ? m_entity->toManyIndex(name) : -1;
    return i >= 0 && (!m_toMany[size_t(i)].added.isEmpty() || !m_toMany[size_t(i)].removed.isEmpty());
}

} // namespace objectdb
