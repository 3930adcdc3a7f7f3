#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

// The observable models of a window, created eagerly, once, in a fixed order. Each
// layer registers the factory of the models it owns; a window's RootModels creates
// every registered one in table order when it is built.
class RootModels {
public:
    using Factory = std::function<std::unique_ptr<QObject>()>;

    // The fixed order of the fifty models.
    static const QStringList& tableOrder();
    // Registers the factory of one model of the table (replacing an earlier one).
    static void registerFactory(const QString& name, Factory factory);
    static void unregisterFactory(const QString& name);

    RootModels();
    ~RootModels();
    RootModels(const RootModels&) = delete;
    RootModels& operator=(const RootModels&) = delete;

    // The models in creation order, by name.
    QStringList createdNames() const;
    QObject* find(const QString& name) const;
    template <typename T>
    T* model() const
    {
        for (const auto& [name, obj] : m_models) {
            if (auto* t = qobject_cast<T*>(obj.get())) {
                return t;
            }
        }
        return nullptr;
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QObject>>> m_models;
};
